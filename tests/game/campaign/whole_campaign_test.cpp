/*
 * Plays competitions from the menu to their end and checks the results that last: trophies,
 * achievements, new cards and the save slot. The driver picks region, competition and teams, and
 * playNextGame() then carries one human game at a time to a given result. Between games the tests
 * read the season's state and the slot's header, which names the round while the competition goes
 * on and is gone once it is over.
 */
#include "engine/engine.h"
#include "engine/input/focus.h"
#include "game_support/campaign_driver.h"
#include "screens/season/season_view.h"
#include "screens/setup/competition_screen.h"
#include "season/progress/achievements.h"
#include "season/progress/saves.h"
#include "season/schedule/league.h"
#include "season/season.h"

namespace marrowick {
namespace {

using testing::HasSubstr;
using testing::Optional;

class WholeCampaign : public CampaignDriver {
 protected:
  // Written without reference to the controls, so the same way can be played with the pointer and
  // with the keyboard.
  void winATournament() {
    startInRegion("Europe");
    enter(CompetitionKind::tournament);
    // Sixteen teams with one game to a round leave 8, 4, 2 and then 1, so four wins take the
    // title.
    for (int round = 0; round < 4; ++round) playNextGame(Result::win);
    ASSERT_TRUE(shows("CHAMPIONS"));
    // The slot is already empty while the champions are shown, before "Continue" is pressed.
    EXPECT_EQ(readSlotHeader(engine().saveSlot), std::nullopt);

    pressButton("Continue");
    EXPECT_TRUE(isOnTop(ScreenId::room));
    EXPECT_TRUE(hasAchievement("win1-1"));
    pressButton("Exit to main menu");
    ASSERT_TRUE(shows("NEW CARDS UNLOCKED"));
    pressButton("Continue");
    EXPECT_FALSE(shows("NEW CARDS UNLOCKED"));
    // Shows that the menu takes clicks again after the notice about the cards has closed.
    pressButton("Settings");
    EXPECT_TRUE(shows("Gameplay"));
  }

  /// Four teams in the semi-finals, with no league before them.
  void enterSemiFinals(const std::vector<Index>& humans) {
    startInRegion("Custom game");
    const MenuItems& rows = cupView().customMenu->items;
    // Rows count from 0: one click changes the league stage and two change the third row. The
    // title after "Confirm" shows that this leaves four teams.
    for (const Index row : {0, 2, 2}) click(rows.at(row)->button1);
    pressButton("Confirm");
    ASSERT_TRUE(shows("SELECT 4 TEAMS"));
    pickTeamsAndLevel(humans);
  }
};

TEST_F(WholeCampaign, ATournamentLeadsToItsTrophyAndNewCards) {
  winATournament();
}

TEST_F(WholeCampaign, TheKeyboardAloneWinsOneToo) {
  controls = Controls::keyboard;
  winATournament();
}

TEST_F(WholeCampaign, ASeasonRunsThroughItsLeagueIntoThePlayoffs) {
  achieve("win", true);
  startInRegion("Oceania");
  enter(CompetitionKind::season);
  while (isRegularSeason()) playNextGame(Result::win);

  pressButton("Standings");
  // Having won all its league games, the human's team stands at 1.000.
  EXPECT_TRUE(shows("1.000") && shows("Last 10"));
  playNextGame(Result::win);
  playNextGame(Result::win);
  EXPECT_TRUE(shows("CHAMPIONS"));
  EXPECT_TRUE(hasAchievement("win3-1"));
}

TEST_F(WholeCampaign, SimulatePlaysTheDaysOnWhichTheHumanRests) {
  // The custom game is confirmed as its menu stands, with a league and playoffs of more than one
  // game to a series.
  startInRegion("Custom game");
  pressButton("Confirm");
  pickTeamsAndLevel({0});
  while (isRegularSeason()) playNextGame(Result::win);
  playNextGame(Result::win);
  playNextGame(Result::win);

  // The human's best of three is over; another series has gone to its third game.
  pressButton("Current");
  // Noted first, because simulating the day moves the season on to the next one.
  const Index day = season().currentFixture;
  pressButton("Simulate");
  EXPECT_TRUE(season().fixtures.at(day).isComplete());
  // The third game of the other series was the last one open, so playing that day also ends the
  // round.
  EXPECT_EQ(season().currentRound, semiFinalRound);
  EXPECT_EQ(inputFocus(), seasonTab(TabMark::matches).buttonID);
}

TEST_F(WholeCampaign, ADefeatEndsItAndLeavesItToBeReviewed) {
  startInRegion("Asia");
  enter(CompetitionKind::tournament);
  playNextGame(Result::loss);
  ASSERT_TRUE(shows("YOUR SEASON IS OVER"));
  // A defeat empties the slot just as a title does. The review that follows shows the season still
  // in memory.
  EXPECT_EQ(readSlotHeader(engine().saveSlot), std::nullopt);

  pressButton("Review competition");
  pressButton("Bracket");
  EXPECT_TRUE(shows("Show games"));
  press("ESC");
  pressButton("Exit to main menu");
  EXPECT_TRUE(isOnTop(ScreenId::menu));
}

TEST_F(WholeCampaign, OneHumanTeamPlaysOnWhenTheOtherIsOut) {
  startInRegion("Africa");
  enter(CompetitionKind::tournament, {0, 1});
  // The rest relies on this: if the two humans met on the first day, the defeat of one would be
  // the win of the other.
  ASSERT_FALSE(std::ranges::any_of(season().fixtures.at(0).games, [](const MatchupPtr& game) {
    return season().isHuman(game->home) && season().isHuman(game->away);
  }));
  playNextGame(Result::loss);
  ASSERT_TRUE(shows("YOUR SEASON IS OVER"));
  pressButton("Continue");
  // This game is the second human's. It completes the first day, so the season moves to fixture 1
  // and is saved there.
  playNextGame(Result::win);
  EXPECT_EQ(season().currentFixture, 1);
  EXPECT_THAT(readSlotHeader(engine().saveSlot), Optional(HasSubstr("Quarter-finals")));
}

TEST_F(WholeCampaign, TwoHumanTeamsMeetInTheFinals) {
  // With all four teams human no game can be left to the computer: two semi-finals and the final
  // make three games to play.
  enterSemiFinals({0, 1, 2, 3});
  for (int game = 0; game < 3; ++game) playNextGame(Result::win);
  EXPECT_TRUE(shows("CHAMPIONS"));
}

TEST_F(WholeCampaign, GoesOnFromItsSlotOnAnotherDay) {
  startInRegion("Latin America");
  enter(CompetitionKind::tournament);
  playNextGame(Result::win);
  // Both values are read before the restart, after which only what the slot holds is left to
  // compare with.
  const std::size_t deckSize = season().team(0).deck.size();
  const std::string header = readSlotHeader(engine().saveSlot).value();

  restart();
  pressButton("Play");
  // The slot's button carries the saved header as its title.
  pressButton(header);
  ASSERT_TRUE(isOnTop(ScreenId::season));
  EXPECT_EQ(season().team(0).deck.size(), deckSize);
  playNextGame(Result::win);
  EXPECT_THAT(readSlotHeader(engine().saveSlot), Optional(HasSubstr("Semi-finals")));
}

}  // namespace
}  // namespace marrowick
