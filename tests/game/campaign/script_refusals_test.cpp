// Operations of the campaign's screens that only a script can call wrongly: each refuses, says why,
// and leaves the game as it was.

#include "game_support/campaign_driver.h"
#include "screens/setup/competition_screen.h"
#include "screens/setup/teams_view.h"
#include "season/season.h"

namespace marrowick {
namespace {

// Where a call is made from. The menu needs no steps of its own, being where a restarted game
// settles.
enum class Place { menu, customGame, tournamentTeams, editedDeck, seasonScreen };

// The call is script text that may hold several statements: the first ones prepare a wrong state
// and the last one is to be refused.
struct Refusal {
  Place place;
  const char* call;
  const char* complaint;
};

class ScriptRefusals : public CampaignDriver {
 protected:
  // Restarts before each case, because the scripts overwrite teams, menus and tabs, and a leftover
  // would change why the next call is refused.
  void reach(Place place) {
    restart();
    settle();
    if (place == Place::customGame) startInRegion("Custom game");
    // The season screen lies behind the tournament's team selection, so both places share these
    // steps and the season goes on with the first team as the human's.
    if (place == Place::tournamentTeams || place == Place::seasonScreen) {
      startInRegion("Europe");
      choose(cupView().mainButton, controls);
    }
    if (place == Place::seasonScreen) pickTeamsAndLevel({0});
    if (place == Place::editedDeck) {
      for (const char* button : {"Team Editor", "Edit teams", "North America"}) click(button);
      // Leaves the first North American team's deck open, which the calls about cards and player
      // names need.
      click(teamsView().teams.front()->actorID);
    }
  }

  // Names the first listed screen that is on top. Others count as the room, among them the
  // competition screen that a custom game starts from.
  static ScreenId topScreen() {
    for (const ScreenId screen :
         {ScreenId::menu, ScreenId::teams, ScreenId::deck, ScreenId::season}) {
      if (isOnTop(screen)) return screen;
    }
    return ScreenId::room;
  }
};

TEST_F(ScriptRefusals, NameTheOperationAndWhatWasWrong) {
  // Scripts count from 1 and give a team's control as a number: 0 leaves it out, 1 is the computer
  // and 2 a human. In the first case team 16 is left out and team 1 made human, so 15 of 16 take
  // part. In the second all 16 take part but none is human. The case about the missing tab removes
  // the last one, which is Matches, and then moves to another fixture, so the missing tab is
  // noticed while a fixture is being built.
  const Refusal refusals[] = {
      // Fifteen teams for a tournament of sixteen.
      {Place::tournamentTeams,
       "Engine.screens.teams.teams[16].selected = 0 Engine.screens.teams.teams[1].selected = 2 "
       "onButtonSelectedTeams(0, 0, 0, false)",
       "onButtonSelectedTeams: 15 teams take part, and the competition takes 16"},
      {Place::tournamentTeams,
       "Engine.screens.teams.teams[16].selected = 1 onButtonSelectedTeams(0, 0, 0, false)",
       "onButtonSelectedTeams: no team that takes part is played by a human"},
      // Limits of the script's own, which the tournament's bracket cannot take.
      {Place::tournamentTeams,
       "createTeamSelectionScreen('EU', 2, 40) Engine.screens.teams.teams[1].selected = 2 "
       "onButtonSelectedTeams(0, 0, 0, false)",
       "onButtonSelectedTeams: 2 teams take part, and the playoffs alone take 16"},
      // A custom game's menu holds what a script wrote there.
      {Place::customGame,
       "Engine.screens.cup.customMenu.items[3].value = 99 "
       "onButtonSelectedCompetitionCustom(0, 0, 0, false)",
       "onButtonSelectedCompetitionCustom: a round of a custom game takes from 0 to 4 wins, not "
       "99"},
      {Place::customGame,
       "Engine.screens.cup.customMenu.items[1].value = 7 "
       "onButtonSelectedCompetitionCustom(0, 0, 0, false)",
       "onButtonSelectedCompetitionCustom: 7 is no league stage, which runs from 0 to 2"},
      {Place::menu, "onMouseWheelSeasonScreen(0, 0, -1, 0)",
       "onMouseWheelSeasonScreen: the season screen has not been built"},
      {Place::menu, "onMouseInStandingsTeam(0, 0, 0, 5)",
       "onMouseInStandingsTeam: the season screen has not been built"},
      {Place::menu, "onMouseInStatsPlayer(0, 0, 0, 5)",
       "onMouseInStatsPlayer: the season screen has not been built"},
      {Place::menu, "onMouseInFixtureTeam(0, 0, 0, 5)",
       "onMouseInFixtureTeam: the season screen has not been built"},
      {Place::seasonScreen, "showTab(Engine.screens.season, false, 9)",
       "showTab: there is no tab 9, for the season screen has 3"},
      {Place::seasonScreen,
       "table.remove(Engine.screens.season.tabs) Engine.screens.season.visibleFixture = 1 "
       "createFixtureIfNeeded()",
       "the season screen has no tab Matches"},
      {Place::menu, "replaceTeamDeckCard('dunk')",
       "replaceTeamDeckCard: no team's deck is open for editing"},
      {Place::editedDeck, "replaceTeamDeckCard('slamdunkcontest')",
       "replaceTeamDeckCard: the catalogue has no card slamdunkcontest"},
      {Place::editedDeck, "setPlayerName(6, 'Jo', 0)",
       "setPlayerName: 6 is no player's position, which runs from 1 to 5"},
      {Place::editedDeck,
       "Engine.screens.teams.editingTeam = Season.teams[1] "
       "Engine.screens.teams.editingTeam.originalFileIndex = nil "
       "getAddCardButton().code(0, 0, 0, false)",
       "Add card: the team being edited"},
  };
  for (const auto& [place, call, complaint] : refusals) {
    reach(place);
    // The screen and the number of teams are noted after the place is reached and before the call,
    // so a difference later can come only from the call.
    const ScreenId before = topScreen();
    // Asks the game through its own console, so this counts the teams as scripts see them. The
    // answer is compared as text.
    const std::string teamsBefore = console("EXEC:rkLog(#Season.teams)");
    expectRefusal(call, complaint);
    // Gives a change of screen that the call may have started the time to show before the
    // comparison.
    settle();
    // The call's text is added to the message because all cases share this loop, and the line
    // alone would not tell which one failed.
    EXPECT_EQ(topScreen(), before) << call;
    EXPECT_EQ(console("EXEC:rkLog(#Season.teams)"), teamsBefore) << call;
    takeErrors();
  }
}

}  // namespace
}  // namespace marrowick
