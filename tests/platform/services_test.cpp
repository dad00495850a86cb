/*
 * Tests achievements, mods and the desktop opener with callbacks in place of the outside world.
 * Achievements and mods go through files, so a second object on the same files sees what the first
 * one stored. Results reach the callbacks at set moments: unlocked achievements from update after
 * a query, a mod's source from load after a search.
 */
#include "platform/services/desktop.h"
#include "platform/services/mods.h"
#include "platform/services/platform_achievements.h"
#include "support/files_fixture.h"

namespace marrowick {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

using ServicesTest = FilesFixture;

TEST_F(ServicesTest, AchievementsAreKeptAndReportedAfterTheQuery) {
  PlatformAchievements earlier(*files);
  for (const char* key : {"dunk", "sweep", "retired"}) earlier.declare(key);
  // Unlocking a key before it is declared has no effect, even though the later object does declare
  // it. "retired" is stored as unlocked but goes unreported, since the later object never declares
  // it.
  for (const char* key : {"dunk", "sweep", "retired", "undeclared"}) earlier.unlock(key);
  earlier.lock("sweep");

  PlatformAchievements achievements(*files);
  std::vector<std::string> reported;
  achievements.onUnlocked = [&](std::string_view key) { reported.emplace_back(key); };
  for (const char* key : {"dunk", "sweep", "undeclared"}) achievements.declare(key);
  achievements.query();
  EXPECT_THAT(reported, IsEmpty());
  achievements.update();
  // The second update must not report "dunk" again.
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
  // The user's "example" replaces the game's folder of the same name, and "notes" is left out for
  // want of a code.lua. The two lines of info.txt give name and description; "zone" has none and
  // goes by its folder.
  ASSERT_TRUE(mods.search());
  ASSERT_EQ(mods.found().size(), 2);
  EXPECT_EQ(mods.found()[0].name, "Louder Dunk");
  EXPECT_EQ(mods.found()[0].description, "More noise.");
  EXPECT_EQ(mods.found()[1].name, "zone");

  mods.run = [&](std::string_view source, std::string_view name) {
    EXPECT_EQ(source, "the user's");
    // The mod's folder must be registered before its code runs, or the code could not find its own
    // pictures.
    EXPECT_TRUE(files->find(Directory::data, "[MOD]dunk.png"));
    return Outcome::failure(std::string(name) + ":1: oops");
  };
  EXPECT_EQ(mods.load(0).message, "mods/example/code.lua:1: oops");
  // Two mods were found, so index 2 is past the end and load reports failure.
  EXPECT_FALSE(mods.load(2));
}

TEST_F(ServicesTest, AFailedSearchAndARefusedUploadSaySo) {
  userDirectory.write("mods", "not a folder");
  Mods mods(*files);
  EXPECT_THAT(mods.search().message.value_or(""), HasSubstr("/mods: "));

  std::string status = mods.workshopStatus("zone");
  EXPECT_THAT(status, HasSubstr("no workshop"));
  // Reads the status again when told of a change, so the last check also shows that the callback
  // was called.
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
  // The last two pages are refused below even with their exact address and digest: one is not
  // https, the other's digest has 3 characters instead of 64.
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
  // Digests match whatever the case of their letters.
  EXPECT_TRUE(desktop.openPage(site, std::string(64, 'A')));

  userDirectory.write("my mods/run.sh", "");
  EXPECT_FALSE(desktop.openFolder(userDirectory.path() / "my mods/run.sh"));
  EXPECT_TRUE(desktop.openFolder(userDirectory.path() / "my mods"));
  // Refused requests never reached the opener, and the space in the folder's name is escaped.
  EXPECT_THAT(opened, ElementsAre("https://example.org",
                                  "file://" + userDirectory.path().string() + "/my%20mods"));
}

}  // namespace
}  // namespace marrowick
