#include <cstdlib>

#include "platform/services/desktop.h"
#include "platform/services/mods.h"
#include "platform/services/platform_achievements.h"
#include "platform/services/translation_catalogue.h"
#include "support/files_fixture.h"

namespace marrowick {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

constexpr std::string_view polish = R"(
msgid ""
msgstr ""
"Content-Type: text/plain; charset=UTF-8\n"
"Plural-Forms: nplurals=3; plural=n==1 ? 0 : n%10>=2 && n%10<=4 && (n<10 || n>20) ? 1 : 2;\n"

msgid "Play"
msgstr "Graj"

msgctxt "a move in a match"
msgid "Play"
msgstr "Akcja"

msgctxt ""
msgid "Quit"
msgstr "Wyjdź"

msgid "# card"
msgid_plural "# cards"
msgstr[0] "# karta"
msgstr[1] "# karty"
msgstr[2] "# kart"
)";

class TranslationTest : public FilesFixture {
 protected:
  static void compile(const TemporaryDirectory& directory, std::string_view source) {
    directory.write("translations/pl.po", source);
    const std::string stem = directory.path() / "translations/pl";
    ASSERT_EQ(std::system(("msgfmt -o '" + stem + ".mo' '" + stem + ".po'").c_str()), 0);
  }
};

TEST_F(TranslationTest, GoesByContextAndCount) {
  compile(dataDirectory, polish);
  EXPECT_EQ(findTranslation(*files, "pl"), TranslationSource::game);
  EXPECT_EQ(findTranslation(*files, "de"), TranslationSource::none);

  const Installed<Translator, TranslationCatalogue> translator(*files, "pl");
  EXPECT_EQ(tr("Play"), "Graj");
  EXPECT_EQ(tr("Play", "a move in a match"), "Akcja");
  EXPECT_EQ(tr("Play", "a drama"), "Play");
  EXPECT_EQ(tr("Quit", ""), "Wyjdź");
  EXPECT_EQ(tr(""), "");
  EXPECT_EQ(nf(3, "# card", "# cards"), "3 karty");
  EXPECT_EQ(nf(5, "# card", "# cards"), "5 kart");
  EXPECT_EQ(nf(5, "# point", "# points"), "5 points");
}

TEST_F(TranslationTest, TheUsersCatalogueComesFirstAndMayBeDamaged) {
  compile(dataDirectory, polish);
  compile(userDirectory, std::string(polish) + "msgid \"Back\"\nmsgstr \"Wstecz\"\n");
  EXPECT_EQ(findTranslation(*files, "pl"), TranslationSource::user);
  EXPECT_STREQ(TranslationCatalogue(*files, "pl").find("Back", ""), "Wstecz");

  const std::string whole = files->read(Directory::user, "translations/pl.mo").value();
  for (std::size_t size = 0; size < whole.size(); size += 7) {
    userDirectory.write("translations/pl.mo", whole.substr(0, size));
    ASSERT_EQ(TranslationCatalogue(*files, "pl").find("Back", ""), nullptr);
  }
  EXPECT_THAT(log->lines.back(), HasSubstr("ERROR: Cannot load translations/pl.mo"));
}

using ServicesTest = FilesFixture;

TEST_F(ServicesTest, AchievementsAreKeptAndReportedAfterTheQuery) {
  PlatformAchievements earlier(*files);
  for (const char* key : {"dunk", "sweep", "retired"}) earlier.declare(key);
  for (const char* key : {"dunk", "sweep", "retired", "undeclared"}) earlier.unlock(key);
  earlier.lock("sweep");

  PlatformAchievements achievements(*files);
  std::vector<std::string> reported;
  achievements.onUnlocked = [&](std::string_view key) { reported.emplace_back(key); };
  for (const char* key : {"dunk", "sweep", "undeclared"}) achievements.declare(key);
  achievements.query();
  EXPECT_THAT(reported, IsEmpty());
  achievements.update();
  achievements.update();
  EXPECT_THAT(reported, ElementsAre("dunk"));
}

TEST_F(ServicesTest, ListsModsAndRunsOneWithItsFiles) {
  dataDirectory.write("mods/example/code.lua", "the game's");
  dataDirectory.write("mods/zone/code.lua", "");
  userDirectory.write("mods/example/code.lua", "the user's");
  userDirectory.write("mods/example/info.txt", "Louder Dunk\r\nMore noise.\r\n");
  userDirectory.write("mods/example/dunk.png", "art");
  userDirectory.write("mods/notes/todo.txt", "");

  Mods mods(*files);
  ASSERT_TRUE(mods.search());
  ASSERT_EQ(mods.found().size(), 2);
  EXPECT_EQ(mods.found()[0].name, "Louder Dunk");
  EXPECT_EQ(mods.found()[0].description, "More noise.");
  EXPECT_EQ(mods.found()[1].name, "zone");

  mods.run = [&](std::string_view source, std::string_view name) {
    EXPECT_EQ(source, "the user's");
    EXPECT_TRUE(files->find(Directory::data, "[MOD]dunk.png"));
    return Outcome::failure(std::string(name) + ":1: oops");
  };
  EXPECT_EQ(mods.load(0).message, "mods/example/code.lua:1: oops");
  EXPECT_FALSE(mods.load(2));
}

TEST_F(ServicesTest, AFailedSearchAndARefusedUploadSaySo) {
  userDirectory.write("mods", "not a folder");
  Mods mods(*files);
  EXPECT_THAT(mods.search().message.value_or(""), HasSubstr("/mods: "));

  std::string status = mods.workshopStatus("zone");
  EXPECT_THAT(status, HasSubstr("no workshop"));
  mods.onStatusUpdate = [&] { status = mods.workshopStatus("zone"); };
  mods.upload("zone");
  mods.update();
  EXPECT_THAT(status, HasSubstr("not uploaded"));
}

TEST_F(ServicesTest, OpensOnlyFoldersAndTheGamesOwnPagesWithTheirDigests) {
  std::vector<std::string> opened;
  Desktop desktop([&](const std::string& address) { return opened.push_back(address), true; });
  const std::string site = "https://example.org";
  const std::string token(64, 'a');
  const std::string otherToken(64, 'b');
  desktop.setPages({{"site", site, token},
                    {"plain", "http://example.org/plain", otherToken},
                    {"short", "https://example.org/short", "abc"}});

  // The first is the address's SHA-256, which anyone can work out.
  const std::pair<std::string, std::string> refused[]{
      {site, "50d7a905e3046b88638362cc34a31a1ae534766ca55e3aa397951efe653b062b"},
      {site, otherToken},
      {"https://example.com", token},
      {"http://example.org/plain", otherToken},
      {"https://example.org/short", "abc"},
      {site + "/", token}};
  for (const auto& [address, digest] : refused) {
    EXPECT_FALSE(desktop.openPage(address, digest)) << address << " " << digest;
  }
  EXPECT_TRUE(desktop.openPage(site, std::string(64, 'A')));

  userDirectory.write("my mods/run.sh", "");
  EXPECT_FALSE(desktop.openFolder(userDirectory.path() / "my mods/run.sh"));
  EXPECT_TRUE(desktop.openFolder(userDirectory.path() / "my mods"));
  EXPECT_THAT(opened, ElementsAre("https://example.org",
                                  "file://" + userDirectory.path().string() + "/my%20mods"));
}

}  // namespace
}  // namespace marrowick
