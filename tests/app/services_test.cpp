#include "game_support/game_fixture.h"
#include "platform/services/desktop.h"
#include "support/temporary_directory.h"

namespace marrowick {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using ServicesInTheGame = GameFixture;

TEST_F(ServicesInTheGame, AModIsFoundAndRunAndReadsItsOwnFiles) {
  userDirectory().write("mods/a/code.lua", "rows, count = rkLoadCSV(0, '[MOD]teams.txt', ',')");
  userDirectory().write("mods/a/teams.txt", "NA,Owls\n");
  userDirectory().write("mods/b/code.lua", "error('oops')");

  EXPECT_THAT(console("EXEC:rkLog(rkModsLoad(1))"), testing::MatchesRegex("1 [0-9]+"));
  EXPECT_THAT(console("EXEC:rkLog(rkModInfo(0))"), testing::StartsWith("1 a 0 a "));
  EXPECT_EQ(console("EXEC:rkLog(rkModLoad(0), rows[1][2], count)"), "1 Owls 1");
  EXPECT_THAT(console("EXEC:rkLog(rkModLoad(1))"), HasSubstr("0 mods/b/code.lua:1: oops"));
  EXPECT_THAT(console("EXEC:rkLog(rkModLoad(-1))"), HasSubstr("0 There is no such mod."));
}

TEST_F(ServicesInTheGame, OpensAPageAndAModsFolderThatWasNotThere) {
  const std::string page = "https://example.org";
  console("EXEC:rkOpenWebsite('" + page + "', '" + addressDigest(page) + "', 0, 1)");
  console("EXEC:rkOpenDirectory(3, 1)");
  EXPECT_THAT(openedAddresses(),
              ElementsAre(page, "file://" + (userDirectory().path() / "mods").string()));
}

}  // namespace
}  // namespace marrowick
