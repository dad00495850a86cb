/*
 * Walks the screens that lead to a competition: menu, world map, competition, teams and level.
 * Each test starts from the menu and moves on by keys, clicks or script calls, then checks which
 * screen is on top, where the focus went and what was chosen. Focus paths are given as lists of
 * steps, each starting where the one before ended. The grid's scroll is read from its panel's
 * position, and scripts are checked against the same team objects that the screens use.
 */
#include <algorithm>

#include "engine/engine.h"
#include "engine/input/focus.h"
#include "engine/scene/actors.h"
#include "game_support/campaign_driver.h"
#include "screens/season/season_view.h"
#include "screens/setup/competition_screen.h"
#include "screens/setup/level_screen.h"
#include "screens/setup/team_grid.h"
#include "screens/setup/teams_view.h"
#include "screens/setup/world_screen.h"

namespace marrowick {
namespace {

/// A key and where it should move the focus to.
using Step = std::pair<const char*, ActorId>;

class SetUpScreens : public CampaignDriver {
 protected:
  SetUpScreens() { controls = Controls::keyboard; }

  /// The team selection of the region's tournament, with the first team's box focused.
  void openTournamentTeams(std::string_view region) {
    // Goes through the competition screen, so Escape from here leads back there and not straight
    // to the map.
    startInRegion(region);
    choose(cupView().mainButton, controls);
    ASSERT_TRUE(isOnTop(ScreenId::teams));
  }

  // A button is the direct parent of its title's text. The text has to be on show when this is
  // called, so actors are looked up before a press that leaves their screen.
  static ActorId buttonSaying(std::string_view title) { return rkGetParent(findText(title)); }
  // Counts from 0, while scripts call the same box teams[1].
  static ActorId teamBox(Index place) { return teamsView().teams.at(place)->actorID; }
  static double gridScrolled() { return rkGetPosition(teamsView().panel).y; }

  /// Over one swing of its pulse, how far the glow of a focused box reaches past the box's edge.
  std::pair<double, double> glowMargins(const TeamChoice& box) {
    // The glow is searched for under the box's parent, since it is not part of the box it
    // surrounds.
    const ActorId glow = findActor("glow", rkGetParent(box.actorID));
    // Both start beyond what a margin can reach, so the first frame replaces them.
    double least = 1e9;
    double most = -1e9;
    for (int frame = 0; frame < 60; ++frame) {
      step();
      const Rectangle drawn = rkGetDrawRect(glow).rectangle;
      const Rectangle edge = rkGetDrawRect(box.back).rectangle;
      // Measured at the left and top edges, and positive where the glow reaches outside the box.
      for (const double margin : {edge.x - drawn.x, edge.y - drawn.y}) {
        // Drawn rectangles grow with the window, and dividing by the scale turns the margin back
        // into design units.
        least = std::min(least, margin / engine().scale);
        most = std::max(most, margin / engine().scale);
      }
    }
    return {least, most};
  }

  // All expected actors are looked up when the list is built, before the first key, so a list can
  // name only actors that exist by then. A wrong step does not end the run, and the steps after it
  // then start from the wrong place too.
  void expectSteps(const std::vector<Step>& steps) {
    for (std::size_t step = 0; step < steps.size(); ++step) {
      press(steps[step].first);
      EXPECT_EQ(inputFocus(), steps[step].second) << "step " << step << ": " << steps[step].first;
    }
  }
};

TEST_F(SetUpScreens, TheMapIsCrossedByArrowsAndLeftByEscape) {
  settle();
  pressButton("Play");
  pressButton("Empty save slot");
  ASSERT_TRUE(isOnTop(ScreenId::world));
  EXPECT_EQ(inputFocus(), worldView().buttonNA);
  const auto button = buttonSaying;
  // Crosses the continents to the two entries at the bottom, comes back by the left side and ends
  // with the way to the back button and down again.
  expectSteps({{"ARROW RIGHT", button("Europe")},
               {"ARROW RIGHT", button("Asia")},
               {"ARROW DOWN", button("Oceania")},
               {"ARROW LEFT", button("Africa")},
               {"ARROW DOWN", button("National teams")},
               {"ARROW DOWN", button("Custom game")},
               {"ARROW LEFT", button("Latin America")},
               {"ARROW UP", button("North America")},
               {"ARROW UP", button("<")},
               {"ARROW DOWN", button("North America")}});

  press("ESC");
  EXPECT_TRUE(isOnTop(ScreenId::menu));
  EXPECT_EQ(inputFocus(), buttonSaying("Play"));
}

TEST_F(SetUpScreens, ScriptsFindAllNineMapButtonsBackFirst) {
  settle();
  pressButton("Play");
  pressButton("Empty save slot");
  // The output follows the order of the arguments: nine buttons, then the number, label, region
  // and image of the first, which is the back button and so has no region. After it come the
  // region of the second, and the number and region of the last.
  EXPECT_EQ(console("EXEC:local b = Engine.screens.world.buttons "
                    "rkLog(#b, b[1].n, b[1].label, b[1].reg, b[1].np, b[2].reg, b[9].n, b[9].reg)"),
            "9 1 < [nil] btn3d/purple NA 9 AL");
  // Calls the handler for all map buttons with the back button's actor, which must lead to the
  // menu and not to a region.
  console("EXEC:onButtonSelectedRegion(Engine.screens.world.buttons[1].actorID, 0, 0, true)");
  settle();
  EXPECT_TRUE(isOnTop(ScreenId::menu));
}

TEST_F(SetUpScreens, TheTeamEditorsMapHasNoCustomGameAndLeadsBackToItsEntry) {
  settle();
  pressButton("Team Editor");
  // Taken before the press, because the editor's entry has to be the focus again once the map is
  // closed.
  const ActorId entry = buttonSaying("Edit teams");
  pressButton("Edit teams");
  EXPECT_FALSE(findText("Custom game"));
  press("ESC");
  EXPECT_TRUE(isOnTop(ScreenId::menu));
  EXPECT_EQ(inputFocus(), entry);

  pressButton("Edit teams");
  pressButton("Oceania");
  ASSERT_TRUE(isOnTop(ScreenId::teams));
  // Editing has no use for who plays a team, so the mark for the computer stays hidden.
  EXPECT_FALSE(rkIsVisible(teamsView().teams.front()->cpu));
  press("ESC");
  EXPECT_TRUE(isOnTop(ScreenId::world));
  // The map puts the focus on North America again and not on Oceania, from where the teams were
  // opened.
  EXPECT_EQ(inputFocus(), worldView().buttonNA);
}

TEST_F(SetUpScreens, EscapeStepsBackOneScreenAtATime) {
  startInRegion("Europe");
  EXPECT_EQ(inputFocus(), cupView().competitions.front().actorID);
  expectSteps({{"ARROW UP", buttonSaying("<")}, {"ARROW RIGHT", cupView().mainButton}});
  choose(cupView().mainButton, controls);
  // Return makes the focused first team a human's, without which the next key would not lead on to
  // the levels.
  press("RETURN");
  pressKeyFor(KeyAction::endTurn);
  ASSERT_TRUE(isOnTop(ScreenId::level));
  EXPECT_EQ(inputFocus(), levelView().levels.front().actorID);

  press("ESC");
  EXPECT_TRUE(isOnTop(ScreenId::teams));
  EXPECT_EQ(inputFocus(), teamBox(0));
  // Going back keeps the choice of teams, so the screen is not filled afresh.
  EXPECT_EQ(teamsView().teams.front()->selected, TeamControl::human);
  press("ESC");
  EXPECT_TRUE(isOnTop(ScreenId::cup));
  // On the way back the focus is on the main button, while the first showing put it on the first
  // competition.
  EXPECT_EQ(inputFocus(), cupView().mainButton);

  // The map comes back whole at once, without the zoom of its first showing.
  pressWithoutSettling("ESC");
  // Has to be read before settling, since a zoom would have run to its end by then and looked the
  // same.
  EXPECT_EQ(rkGetScale(worldView().zoom), Scale(1));
  settle();
  EXPECT_TRUE(isOnTop(ScreenId::world));
  EXPECT_EQ(inputFocus(), worldView().buttonNA);
  press("ESC");
  EXPECT_TRUE(isOnTop(ScreenId::menu));
}

TEST_F(SetUpScreens, ArrowsCrossTheTeamGridAndReturnCyclesATeam) {
  openTournamentTeams("Europe");
  EXPECT_EQ(inputFocus(), teamBox(0));
  // The grid has three boxes to a row, so down from 2 leads to 5. The way up from box 1 ends at
  // the back button, and right from there gives box 0, not the box it was left from.
  expectSteps({{"ARROW RIGHT", teamBox(1)},
               {"ARROW RIGHT", teamBox(2)},
               {"ARROW DOWN", teamBox(5)},
               {"ARROW LEFT", teamBox(4)},
               {"ARROW UP", teamBox(1)},
               {"ARROW UP", buttonSaying("<")},
               {"ARROW RIGHT", teamBox(0)}});

  // "Play" is hidden until a human team takes part, and its key does nothing meanwhile.
  pressKeyFor(KeyAction::endTurn);
  EXPECT_TRUE(isOnTop(ScreenId::teams));
  const Team& team = *teamsView().teams.front();
  // Teams start as the computer's, so three presses go once round and end where they began. With
  // no human left, "Play" is hidden again.
  for (const TeamControl next : {TeamControl::human, TeamControl::none, TeamControl::computer}) {
    press("RETURN");
    EXPECT_EQ(team.selected, next);
  }
  EXPECT_FALSE(rkIsVisible(teamsView().playButtonHolder));

  // Opens the deck of the box in focus, and closing it gives the focus back to that box.
  pressKeyFor(KeyAction::deck);
  EXPECT_TRUE(isOnTop(ScreenId::deck));
  press("ESC");
  EXPECT_TRUE(isOnTop(ScreenId::teams));
  EXPECT_EQ(inputFocus(), teamBox(0));
}

TEST_F(SetUpScreens, TheGridsEntriesAreTeamsThatScriptsCanChange) {
  openTournamentTeams("Europe");
  const TeamChoice& first = *teamsView().teams.front();
  // The 1 stands for the computer. The box's actor and its back are two different actors, hence
  // the false.
  EXPECT_EQ(console("EXEC:local t = Engine.screens.teams.teams[1] "
                    "rkLog(t.name, t.selected, t.actorID == t.back, t.region, #t.players)"),
            first.name + " 1 false EU 5");
  EXPECT_EQ(console("EXEC:rkLog(Engine.screens.teams.teams[1].actorID)"),
            std::to_string(first.actorID.value));
  // Writing the field changes the team but draws nothing by itself, so the script also calls the
  // functions that bring the box and the "Play" button up to date.
  console(
      "EXEC:local t = Engine.screens.teams.teams[1] t.selected = 2 printTeam(t) "
      "onButtonSelectTeam(0, 0, 0, false)");
  EXPECT_EQ(first.selected, TeamControl::human);
  EXPECT_TRUE(rkIsVisible(teamsView().playButtonHolder));
}

TEST_F(SetUpScreens, ATeamBoxsFocusGlowIsTheBoxWithAThinRim) {
  openTournamentTeams("Europe");
  const auto [least, most] = glowMargins(*teamsView().teams.front());
  // At the smallest point of its swing the glow ends at the box's edge, and at the largest it
  // reaches at most 6 units beyond.
  EXPECT_NEAR(least, 0, 0.5);
  EXPECT_LE(most, 6);
}

TEST_F(SetUpScreens, TheFocusScrollsOnlyALargeGridAndKeepsTheNextRowsInSight) {
  constexpr double rowBottom = 660;
  constexpr double focusRest = 300;
  // One region has more rows than fit and the other does not. The second pass starts from the
  // menu, where the three Escapes at the loop's end lead.
  for (const auto& [region, scrolls] : {std::pair{"North America", true}, {"Europe", false}}) {
    openTournamentTeams(region);
    const std::size_t last = teamsView().teams.size() - 1;
    // Starts at the second row, since the first press already leaves the first. Only boxes of the
    // first column are visited.
    for (std::size_t place = teamsPerRow; place <= last; place += teamsPerRow) {
      press("ARROW DOWN");
      const double y = placeOfTeam(place).y;
      // The last place is an index, so the comparison is strict: with three to a row and a last
      // place of 30, box 27 is not in the last row but box 30 is.
      const bool isLastRow = place + teamsPerRow > last;
      // A small grid never moves. In a large one a row at y = 500 needs no scroll, as 660 - 500 is
      // positive, while one at 900 gives -240 and so stands at 660. The last row takes the grid to
      // its end.
      const double expected = !scrolls    ? 0
                              : isLastRow ? focusRest - teamsView().maxY
                                          : std::min(0.0, rowBottom - y);
      EXPECT_NEAR(gridScrolled(), expected, 1) << region << ", box " << place;
    }
    // Takes at least as many presses as the way down, so the focus surely gets back to the top
    // row.
    for (std::size_t place = 0; place < last; place += teamsPerRow) press("ARROW UP");
    EXPECT_NEAR(gridScrolled(), 0, 1) << region;
    for (int screen = 0; screen < 3; ++screen) press("ESC");
    ASSERT_TRUE(isOnTop(ScreenId::menu));
  }
}

TEST_F(SetUpScreens, TheGridScrollsByButtonsAndBySwipesWithinItsEnds) {
  controls = Controls::pointer;
  openTournamentTeams("North America");
  click(findActor("btn down"));
  EXPECT_NEAR(gridScrolled(), -250, 1);
  // Presses more often than the grid is long, to show that it stops at its end. A click moves it
  // by 250, and the last one by whatever is left.
  for (int press = 0; press < 12; ++press) click(findActor("btn down"));
  EXPECT_NEAR(gridScrolled(), 400 - teamsView().maxY, 1);
  for (int press = 0; press < 13; ++press) click(findActor("btn up"));
  EXPECT_NEAR(gridScrolled(), 0, 1);

  // Set before the team selection is left and opened again, because the screen is built with or
  // without its scroll buttons.
  engine().scrollUsingButtons = false;
  press("ESC");
  choose(cupView().mainButton, controls);
  EXPECT_FALSE(findActor("btn down"));
  swipe(teamBox(4), {0, -200});
  EXPECT_LT(gridScrolled(), -100);
  // The swipe began on this box, and a drag must not count as a click, which would have made the
  // team a human's.
  EXPECT_EQ(teamsView().teams.at(4)->selected, TeamControl::computer);
}

TEST_F(SetUpScreens, LockedLevelsTakeTheFocusButNotTheClick) {
  openTournamentTeams("Europe");
  press("RETURN");
  pressKeyFor(KeyAction::endTurn);
  ASSERT_TRUE(isOnTop(ScreenId::level));
  const auto level = [](Index place) { return levelView().levels.at(place).actorID; };
  // Levels also stand three to a row. Left from level 3 leads to the back button, but right from
  // there always gives level 0. The list ends on level 1, which is still locked.
  expectSteps({{"ARROW RIGHT", level(1)},
               {"ARROW RIGHT", level(2)},
               {"ARROW DOWN", level(5)},
               {"ARROW LEFT", level(4)},
               {"ARROW LEFT", level(3)},
               {"ARROW LEFT", buttonSaying("<")},
               {"ARROW RIGHT", level(0)},
               {"ARROW UP", buttonSaying("<")},
               {"ARROW DOWN", level(0)},
               {"ARROW RIGHT", level(1)}});

  // A locked level has no click.
  press("RETURN");
  EXPECT_TRUE(isOnTop(ScreenId::level));
  // Level 0 is open, so the same key that did nothing on level 1 now starts the season.
  press("ARROW LEFT");
  press("RETURN");
  EXPECT_TRUE(isOnTop(ScreenId::season));
  EXPECT_EQ(inputFocus(), seasonView().tabs.front()->buttonID);
}

}  // namespace
}  // namespace marrowick
