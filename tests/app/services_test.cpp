/*
 * Tests the desktop services through the script functions that mods and the console call. Mod
 * folders are written into the test's user directory, then listed and run; web pages are opened by
 * address and digest. In the logged results a leading 1 means success and 0 failure.
 */
#include "engine/services/desktop.h"
#include "game_support/game_fixture.h"
#include "support/temporary_directory.h"

namespace marrowick {
namespace {

using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;
using ServicesInTheGame = GameFixture;

TEST_F(ServicesInTheGame, AModIsFoundAndRunAndReadsItsOwnFiles) {
  // `[MOD]` stands for the folder of the mod that is running, so the row comes from the mod's own
  // file.
  userDirectory().write("mods/a/code.lua", "rows, count = rkLoadCSV(0, '[MOD]teams.txt', ',')");
  userDirectory().write("mods/a/teams.txt", "NA,Owls\n");
  userDirectory().write("mods/b/code.lua", "error('oops')");

  EXPECT_THAT(console("EXEC:rkLog(rkModsLoad(1))"), testing::MatchesRegex("1 [0-9]+"));
  EXPECT_THAT(console("EXEC:rkLog(rkModInfo(0))"), testing::StartsWith("1 a 0 a "));
  EXPECT_EQ(console("EXEC:rkLog(rkModLoad(0), rows[1][2], count)"), "1 Owls 1");
  // A script error becomes a failed result with the file and line, and does not stop the game.
  EXPECT_THAT(console("EXEC:rkLog(rkModLoad(1))"), HasSubstr("0 mods/b/code.lua:1: oops"));
  EXPECT_THAT(console("EXEC:rkLog(rkModLoad(-1))"), HasSubstr("0 There is no such mod."));
}

TEST_F(ServicesInTheGame, OpensTheGamesOwnPagesAndAModsFolderThatWasNotThere) {
  const WebPage store = findWebPage("store").value();
  const auto open = [&](const std::string& address, const std::string& digest) {
    return console("EXEC:rkLog(rkOpenWebsite('" + address + "', '" + digest + "', 0, 1))");
  };
  EXPECT_EQ(open(store.address, store.digest), "1");
  console("EXEC:rkOpenDirectory(3, 1)");

  // The digests are the game's own secret, and no other page opens.
  const WebPage maker = findWebPage("maker").value();
  // A digest belongs to one address, so the store's does not open this page. The refusal is logged
  // first, which puts the 0 on the second line.
  EXPECT_THAT(open(maker.address, store.digest), EndsWith("\n0"));
  EXPECT_THAT(open("https://mod.example.net/a", std::string(64, '0')), EndsWith("\n0"));
  EXPECT_THAT(takeErrors(), ElementsAre(HasSubstr(maker.address), HasSubstr("mod.example.net/a")));
  EXPECT_THAT(openedAddresses(),
              ElementsAre(store.address, "file://" + (userDirectory().path() / "mods").string()));
}

}  // namespace
}  // namespace marrowick
