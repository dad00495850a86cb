/*
 * Runs the file layer against real temporary directories and checks both what its calls return and
 * what is left on disk. Tests set the scene through userDirectory or dataDirectory, then act
 * through files. Mod folders are state that builds up in files: a "[MOD]" name finds nothing until
 * a folder is added, and the order of adding decides which folder wins.
 */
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
  // These names climb, are absolute, pass through a symbolic link, hold a NUL or name no file. The
  // s suffix keeps the NUL inside the string: without it the name would end at "own.txt", which
  // exists, and the read would succeed.
  for (const std::string& name :
       {climbing, "sub/../" + climbing, (outside.path() / "secret.txt").string(),
        "link/secret.txt"s, "nowhere/../link/secret.txt"s, "own.txt\0.png"s, ""s, "."s}) {
    SCOPED_TRACE(name);
    EXPECT_FALSE(files->read(Directory::user, name));
    // The user directory is also a mod folder here, so the same names have to fail behind "[MOD]"
    // too.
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
  // Both folders hold both.png and the one added last wins, while only.png falls back to the first
  // folder. A path in front of "[MOD]" plays no part in the lookup.
  EXPECT_EQ(files->read(Directory::data, "[MOD]both.png"), "second");
  EXPECT_EQ(files->read(Directory::data, "images/cards/[MOD]only.png"), "only");
}

TEST_F(FilesTest, CopiesAGameFileAndReadsItsRowsHoweverItWasEdited) {
  dataDirectory.write("teams.txt", "\xEF\xBB\xBFNA,0,,Owls\r\n\r\nEU,1\n");
  ASSERT_TRUE(files->duplicate("wrenfold/teams.txt", "custom-teams.txt"));
  // The byte order mark and both kinds of line ending vanish. An empty field is kept, a blank line
  // gives a row of one empty field, and the final newline adds no row.
  EXPECT_EQ(files->readCsv(Directory::user, "custom-teams.txt", ","),
            (CsvRows{{"NA", "0", "", "Owls"}, {""}, {"EU", "1"}}));
  EXPECT_FALSE(files->readCsv(Directory::user, "teams.txt", ","));
}

TEST_F(FilesTest, RemovesOnlyWhatAnInterruptedWriteOfTheGamesOwnFilesLeft) {
  const TemporaryDirectory outside;
  outside.write("kept", "theirs");
  const std::vector<std::string> stale{"slot2.storage.Ab3dE1", "cloud.storage.x9Y8z7",
                                       "custom-teams.txt.000000"};
  // A leftover is a listed name, a dot and six letters or digits. These miss by length, by a
  // hyphen, by the missing dot, by an unlisted name or by place.
  const std::vector<std::string> kept{
      "slot2.storage",         "notes.storage.txt",        "slot2.storage.abcde",
      "slot2.storage.abcdefg", "slot2.storage.ab-def",     "slot2.storageXabcdef",
      "notes.storage.abcdef",  "sub/slot2.storage.Ab3dE1", ".slot2.storage.Ab3dE1"};
  for (const std::string& name : stale) userDirectory.write(name, "cut short");
  for (const std::string& name : kept) userDirectory.write(name, "mine");
  // "Folder" and "LinkAb" have six letters too, so it is their kind, not their name, that spares
  // the directory and the link.
  fs::create_directory(userDirectory.path() / "slot3.storage.Folder");
  fs::create_symlink(outside.path() / "kept", userDirectory.path() / "slot4.storage.LinkAb");

  EXPECT_EQ(files->removeStaleTemporaries({"slot2.storage", "slot3.storage", "slot4.storage",
                                           "cloud.storage", "custom-teams.txt"}),
            3);
  for (const std::string& name : stale) EXPECT_FALSE(fs::exists(userDirectory.path() / name));
  for (const std::string& name : kept) EXPECT_EQ(files->read(Directory::user, name), "mine");
  EXPECT_TRUE(fs::is_directory(userDirectory.path() / "slot3.storage.Folder"));
  EXPECT_TRUE(fs::is_symlink(userDirectory.path() / "slot4.storage.LinkAb"));
  EXPECT_EQ(readFile(outside.path() / "kept"), "theirs");
}

TEST_F(FilesTest, TheLogHoldsTheLatestLinesOfThisRun) {
  userDirectory.write("log.txt", "last run\n");
  LogFile file(*files);
  file.writeLine("first");
  EXPECT_EQ(files->read(Directory::user, "log.txt"), "first\n");

  const std::string filler(1000, 'x');
  // About 3 MB in all. The last 401 lines, some 400 KB, must survive the trimming.
  for (int line = 1; line <= 3000; ++line) file.writeLine(filler + std::to_string(line));
  const std::string text = files->read(Directory::user, "log.txt").value();
  EXPECT_LE(text.size(), LogFile::maxSize);
  EXPECT_TRUE(text.find("x2600\n") != std::string::npos && text.ends_with("x3000\n"));
}

}  // namespace
}  // namespace marrowick
