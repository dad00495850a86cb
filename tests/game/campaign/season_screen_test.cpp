/*
 * Drives the season screen with keys and clicks and checks its tabs, focus, scrolling and links to
 * the deck viewer. The fixture enters a season, so each test starts on the standings tab. Keys
 * change the view's active tab, tracked statistic and visible fixture, which the tests read back
 * together with the focus. Places in the scrolling table are worked out from the actors'
 * positions, and the scroll is the panel's own y.
 */
#include "engine/input/focus.h"
#include "engine/input/links.h"
#include "engine/scene/actors.h"
#include "game_support/campaign_driver.h"
#include "screens/season/season_view.h"
#include "screens/viewer/deck_view.h"
#include "season/progress/achievements.h"
#include "season/season.h"
#include "season/teams/standings.h"

namespace marrowick {
namespace {

/// An African league of twelve, by keyboard alone.
class SeasonScreen : public CampaignDriver {
 protected:
  SeasonScreen() {
    controls = Controls::keyboard;
    achieve("win", true);
    startInRegion("Africa");
    enter(CompetitionKind::season);
  }

  /// The viewer shows the team's deck over the season screen, and closes back to it.
  void expectDeckOf(ActorId teamActor, const Team& team) {
    click(teamActor);
    ASSERT_TRUE(isOnTop(ScreenId::deck));
    EXPECT_TRUE(shows(team.name));
    Pile shown;
    // A shown card is the viewer's own object, so its source is what must match the team's deck.
    // The order is left open.
    for (const ShownCardPtr& card : deckView().pile) shown.push_back(card->source);
    EXPECT_THAT(shown, testing::UnorderedElementsAreArray(team.deck));
    press("ESC");
    EXPECT_TRUE(isOnTop(ScreenId::season));
  }

  static Index shownTab() { return seasonView().activeTab.value(); }
  // 0 at the top of the content and negative once it is scrolled down.
  static double scrolled() { return rkGetPosition(seasonView().panel).y; }

  /// Where the actor's top is in the scrolling content.
  static double heightInContent(ActorId actor) {
    // Adds up the y of the actor and its parents below the panel. The panel's own y is left out,
    // so the result does not change with scrolling; adding scrolled() gives the place on the
    // screen. The walk also ends where there is no parent.
    double y = 0;
    for (; actor && actor != seasonView().panel; actor = rkGetParent(actor)) {
      y += rkGetPosition(actor).y;
    }
    return y;
  }
};

TEST_F(SeasonScreen, ShouldersStepTheTabsAndTriggersStepThroughWhatTheTabShows) {
  ASSERT_TRUE(isOnTop(ScreenId::season));
  EXPECT_EQ(inputFocus(), seasonTab(TabMark::standings).buttonID);
  // The first tab is already open, so stepping back stays there and does not wrap round to the
  // last.
  pressKeyFor(KeyAction::removePile);
  EXPECT_EQ(shownTab(), 0);

  for (int tab = 0; tab < 2; ++tab) pressKeyFor(KeyAction::deck);
  SeasonTab& stats = seasonTab(TabMark::stats);
  EXPECT_EQ(inputFocus(), stats.buttonID);
  // Points are the first statistic, so a step back changes nothing.
  pressKeyFor(KeyAction::drawPile);
  EXPECT_EQ(season().trackedStatTab, Stat::pts);
  pressKeyFor(KeyAction::discardPile);
  EXPECT_EQ(season().trackedStatTab, Stat::steals);
  EXPECT_EQ(inputFocus(), stats.buttonStatIDs.at(Stat::steals));
  EXPECT_TRUE(rkIsVisible(stats.panels.at(Stat::steals)));
  EXPECT_FALSE(rkIsVisible(stats.panels.at(Stat::pts)));
  for (int stat = 0; stat < 7; ++stat) pressKeyFor(KeyAction::discardPile);
  EXPECT_EQ(season().trackedStatTab, Stat::pts3);

  // The statistics are tab 2, so the first press reaches tab 3 and the second has nowhere further
  // to go.
  pressKeyFor(KeyAction::deck);
  pressKeyFor(KeyAction::deck);
  EXPECT_EQ(shownTab(), 3);
  EXPECT_FALSE(rkIsVisible(seasonView().btnFixturePrev));
  // The same two keys run the other way here: drawPile raises the fixture's index and discardPile
  // lowers it. From 1, two presses give 0 and then stay at 0.
  pressKeyFor(KeyAction::drawPile);
  EXPECT_EQ(seasonView().visibleFixture, 1);
  EXPECT_TRUE(rkIsVisible(seasonView().btnFixturePrev));
  for (int fixture = 0; fixture < 2; ++fixture) pressKeyFor(KeyAction::discardPile);
  EXPECT_EQ(seasonView().visibleFixture, 0);
  EXPECT_EQ(inputFocus(), seasonView().btnFixtureCurr);
}

TEST_F(SeasonScreen, TheFocusBringsAPlayersRowIntoViewButThePointerDoesNot) {
  constexpr double windowTop = 90;
  constexpr double windowBottom = 660;
  for (int tab = 0; tab < 2; ++tab) pressKeyFor(KeyAction::deck);
  press("ARROW DOWN");
  ASSERT_EQ(inputFocus(), seasonTab(TabMark::stats).buttonStatIDs.at(Stat::rebounds));
  for (int row = 0; row < 40; ++row) {
    press("ARROW DOWN");
    // A row at 1700 in a table scrolled to -1100, for example, is shown at 600, inside the window.
    const double shownAt = heightInContent(inputFocus()) + scrolled();
    EXPECT_GE(shownAt, windowTop - 1) << "row " << row;
    EXPECT_LE(shownAt, windowBottom + 1) << "row " << row;
  }
  EXPECT_LT(scrolled(), -1000);

  // The pointer may rest on a row below the window without moving the table.
  for (int row = 0; row < 12; ++row) press("ARROW UP");
  ActorId below = inputFocus();
  // Follows the focus links down instead of pressing keys, which finds a row below the window
  // without moving the focus or the table.
  for (int row = 0; row < 12; ++row) below = links()[below][Direction::down];
  ASSERT_GT(heightInContent(below) + scrolled(), windowBottom);
  const double resting = scrolled();
  hover(below);
  // Allows time for a scroll to run, so the exact comparison after it would notice one that had
  // only just begun.
  wait(0.5);
  EXPECT_EQ(scrolled(), resting);

  for (int row = 0; row < 40; ++row) press("ARROW UP");
  EXPECT_NEAR(scrolled(), 0, 5);
}

TEST_F(SeasonScreen, AStandingsRowAndATeamBoxOfAFixtureOpenThatTeamsDeck) {
  const Team& leader = season().team(getTeamsByWinPCT().front().idx);
  expectDeckOf(leader.standingsActorID, leader);

  pressButton("Matches");
  // The reference is used again after the viewer has opened and closed, so the fixture's panels
  // have to stay in place meanwhile.
  const MatchupRow& game = seasonView().fixturePanels.at(seasonView().visibleFixture).games.at(0);
  expectDeckOf(game.teamBoxA, season().team(game.game->away));
  expectDeckOf(game.teamBoxH, season().team(game.game->home));
}

}  // namespace
}  // namespace marrowick
