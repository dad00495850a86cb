#include "platform/storage/log_file.h"
#include "support/files_fixture.h"

namespace marrowick {
namespace {

namespace fs = std::filesystem;
using namespace std::string_literals;
using FilesTest = FilesFixture;

TEST_F(FilesTest, NoNameLeadsOutOfItsDirectory) {
  const TemporaryDirectory outside;
  outside.write("secret.txt", "secret");
  userDirectory.write("own.txt", "own");
  fs::create_directory_symlink(outside.path(), userDirectory.path() / "link");
  files->addModFolder(userDirectory.path());

  const std::string climbing = "../" + outside.path().filename().string() + "/secret.txt";
  for (const std::string& name :
       {climbing, "sub/../" + climbing, (outside.path() / "secret.txt").string(),
        "link/secret.txt"s, "nowhere/../link/secret.txt"s, "own.txt\0.png"s, ""s, "."s}) {
    SCOPED_TRACE(name);
    EXPECT_FALSE(files->read(Directory::user, name));
    EXPECT_FALSE(files->read(Directory::data, "[MOD]" + name));
    EXPECT_FALSE(files->duplicate(name, "copy.txt"));
    EXPECT_FALSE(files->write(name, "overwritten"));
  }
  EXPECT_EQ(readFile(outside.path() / "secret.txt"), "secret");
}

TEST_F(FilesTest, FindsModFilesInTheLatestModThatHasThem) {
  userDirectory.write("first/both.png", "first");
  userDirectory.write("first/only.png", "only");
  userDirectory.write("second/both.png", "second");
  EXPECT_FALSE(files->find(Directory::data, "[MOD]both.png"));

  files->addModFolder(userDirectory.path() / "first");
  files->addModFolder(userDirectory.path() / "second");
  EXPECT_EQ(files->read(Directory::data, "[MOD]both.png"), "second");
  EXPECT_EQ(files->read(Directory::data, "images/cards/[MOD]only.png"), "only");
}

TEST_F(FilesTest, CopiesAGameFileAndReadsItsRowsHoweverItWasEdited) {
  dataDirectory.write("teams.txt", "\xEF\xBB\xBFNA,0,,Owls\r\n\r\nEU,1\n");
  ASSERT_TRUE(files->duplicate("wrenfold/teams.txt", "custom-teams.txt"));
  EXPECT_EQ(files->readCsv(Directory::user, "custom-teams.txt", ","),
            (CsvRows{{"NA", "0", "", "Owls"}, {""}, {"EU", "1"}}));
  EXPECT_FALSE(files->readCsv(Directory::user, "teams.txt", ","));
}

TEST_F(FilesTest, TheLogHoldsTheLatestLinesOfThisRun) {
  userDirectory.write("log.txt", "last run\n");
  LogFile file(*files);
  file.writeLine("first");
  EXPECT_EQ(files->read(Directory::user, "log.txt"), "first\n");

  const std::string filler(1000, 'x');
  for (int line = 1; line <= 3000; ++line) file.writeLine(filler + std::to_string(line));
  const std::string text = files->read(Directory::user, "log.txt").value();
  EXPECT_LE(text.size(), LogFile::maxSize);
  EXPECT_TRUE(text.find("x2600\n") != std::string::npos && text.ends_with("x3000\n"));
}

}  // namespace
}  // namespace marrowick
