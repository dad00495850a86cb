// What a player meets when files in the user's directory are damaged, were left half-written, or
// the game's own teams are missing: a message that says which file and why, and a game that goes
// on.

#include <filesystem>

#include "engine/engine.h"
#include "game_support/campaign_driver.h"
#include "screens/setup/competition_screen.h"
#include "screens/setup/teams_view.h"
#include "season/progress/saves.h"
#include "season/teams/teams_file.h"
#include "support/temporary_directory.h"

namespace marrowick {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using BrokenFiles = CampaignDriver;

TEST_F(BrokenFiles, TeamsThatCannotBePlayedAreNamedAndTheGamesOwnStandIn) {
  // The first line has an unknown region and the second ends before the name. The last two lines
  // are in order and do not appear in the message.
  userDirectory().write("custom-teams.txt", "XX,0,Nowhere\nEU,0\nVersion=1.\nActive=Yes\n");
  // The file is read at the start, and the errors come up then.
  restart();
  EXPECT_THAT(
      takeErrors(),
      Contains("ERROR: custom-teams.txt line 1: \"XX\" is not a region code, skipped; "
               "line 2: too few fields: a team needs a region, a rank and a name, skipped"));

  startInRegion("Europe");
  choose(cupView().mainButton, controls);
  ASSERT_TRUE(isOnTop(ScreenId::teams));
  // As many teams as the game has for the region: neither broken line has become a team or left a
  // gap.
  EXPECT_EQ(teamsView().teams.size(), getEligibleTeams("EU").size());
  EXPECT_TRUE(shows(getEligibleTeams("EU").front()->name));
  pickTeamsAndLevel({0});
  EXPECT_TRUE(isOnTop(ScreenId::season));
}

TEST_F(BrokenFiles, WhatAnInterruptedSaveLeftIsGoneAtTheNextStartAndTheSlotStillLoads) {
  startInRegion("Europe");
  enter(CompetitionKind::tournament);
  // A good save lies beside the leftovers, so the cleaning could take too much.
  saveGame();
  const std::string slot = getSlotFileName(engine().saveSlot);
  // A leftover has the name of a file that the game writes, then a dot and six letters or digits.
  const std::vector<std::string> stale{slot + ".Ab3dE1", "cloud.storage.x9Y8z7",
                                       "settings.storage.q1W2e3", "custom-teams.txt.000000"};
  // Each of these misses that pattern in some way: an ending of three characters, or a name in
  // front that is not the game's. They may be the player's own and have to stay.
  const std::vector<std::string> others{"notes.storage.txt", slot + ".abc", "notes.storage.Ab3dE1"};
  for (const std::string& name : stale) userDirectory().write(name, "cut short");
  for (const std::string& name : others) userDirectory().write(name, "mine");
  // The cleaning happens while the game starts.
  restart();

  const auto isThere = [&](const std::string& name) {
    return std::filesystem::exists(userDirectory().path() / name);
  };
  for (const std::string& name : stale) EXPECT_FALSE(isThere(name)) << name;
  for (const std::string& name : others) EXPECT_TRUE(isThere(name)) << name;
  EXPECT_TRUE(loadGame(slot));
}

TEST_F(BrokenFiles, WithoutTeamsTheDevelopersTestMatchesSaySo) {
  // Empties only the list in memory, so no restart may come before the two commands, or the teams
  // would be read again.
  allTeams().clear();
  console("EXEC:testMatch()");
  console("EXEC:playTrailer(1, 2)");
  // One error for each command, in this order, and no others.
  EXPECT_THAT(takeErrors(), ElementsAre(HasSubstr("A test match needs two teams"),
                                        HasSubstr("There are 0 teams")));
  // Neither command may leave the menu for a match that it cannot set up.
  EXPECT_TRUE(isOnTop(ScreenId::menu));
}

}  // namespace
}  // namespace marrowick
