/*
 * Opens screens from the console on a staged season. The match and the ending screens share one
 * path: a check for two teams, then a season cut down to a single playoff game, and for the
 * endings a made-up score as well. The reward screen goes through the test match, while the level
 * screen and the unlock panel need no game at all. The staging overwrites the current season, so
 * the order of steps within each function matters.
 */
#include "app/tools/test_screens.h"

#include <fmt/core.h>

#include "core/log.h"
#include "core/random.h"
#include "core/scripting/moddable.h"
#include "engine/audio.h"
#include "match/match_start.h"
#include "rules/cards/cards.h"
#include "screens/endings/defeat_screen.h"
#include "screens/endings/new_cards_panel.h"
#include "screens/endings/victory_screen.h"
#include "screens/rewards/reward_screen.h"
#include "screens/season/season_screen.h"
#include "screens/setup/level_screen.h"
#include "season/rewards/events.h"
#include "season/schedule/played_match.h"
#include "season/season.h"
#include "season/setup/campaign_start.h"
#include "season/teams/teams_file.h"
#include "widgets/screen.h"

namespace marrowick {
namespace {

/// The test screens stage a game between the season's first two teams, which a script may remove.
void requireTwoTeams(std::string_view operation) {
  // Checked up front, so that the console gets a message that names the operation, rather than a
  // bare range error from the staging.
  if (season().teams.size() < 2) {
    throw ScriptError(fmt::format("{}: a test game needs two teams, and the season has {}",
                                  operation, season().teams.size()));
  }
}

/// Makes the season one game between its first two teams, with the season screen behind it.
void stageFinal() {
  Season& campaign = season();
  // The right side is built in full before it is assigned, so the title and the picture are still
  // those of the old competition. Only the last of the four rounds has a game.
  campaign.competition = {.index = CompetitionKind::playoffs,
                          .title = campaign.competition.title,
                          .pic = campaign.competition.pic,
                          .rounds = {0, 0, 0, 1},
                          .len = 10};
  startCampaign({campaign.teams.at(0), campaign.teams.at(1)});
  // The fixtures come from `startCampaign` just above, so this cannot move before it.
  chooseMatch(*campaign.fixtures.at(0).games.at(0));
  createSeasonScreen(false);
}

/// The season's first team scores `points`.
void stageResult(int points, int opponentPoints) {
  // Comes first, since it makes both the matchup and the results that are filled in below.
  stageFinal();
  Matchup& game = currentMatch();
  // The first team plays away, so its points go into `ptsA`. With 104 and 103, the home side has
  // 103, the away side 104, and team 0 is marked as the winner. Equal points would mark neither.
  // Whether it is an elimination game is carried over from the staged matchup.
  game = {.home = 1,
          .away = 0,
          .ptsH = opponentPoints,
          .ptsA = points,
          .elimination = game.elimination};
  *season().competition.results.at(0) = {
      {{0, points > opponentPoints}, {1, points < opponentPoints}}};
}

}  // namespace

void testMatch(std::optional<LevelSetting> shotClock) {
  MODDABLE(testMatch, shotClock);
  if (allTeams().size() < 2)
    return reportError("A test match needs two teams, and so a teams file");
  requireTwoTeams("testMatch");
  Season& campaign = season();
  for (const Index team : {0, 1}) {
    const std::vector<std::string>& ids = allTeams().at(team)->cards;
    // Added to the cards that the team already has, and done before the campaign is started from
    // these teams.
    std::ranges::copy(ids, std::back_inserter(campaign.team(team).cards));
  }
  campaign.level = {.index = 2,
                    .name = *getLevelName(2),
                    .stamina = 5,
                    .draw = 6,
                    .shotClock = shotClock.value_or(0)};
  stageFinal();
  for (const TeamPtr& team : campaign.teams) {
    constexpr int lowestPlace = 20;
    // Each place is drawn anew from 1 to 20, so bonuses differ from one test match to the next.
    for (int& place : team->canHaveBonus) place = rkGetRandomInt(1, lowestPlace);
  }
  startNewMatch(true);
}

void testEvent(RewardPeriod period) {
  MODDABLE(testEvent, period);
  const std::size_t events = rewardEvents().size();
  // An event's number counts from zero, so with five events the last one accepted is 4. A period
  // that is neither an event nor `noEvent` passes without a look at the list.
  if (period == RewardPeriod::noEvent || (isEvent(period) && eventOfPeriod(period) >= events)) {
    throw ScriptError(
        fmt::format("testEvent: {} is no kind of offer, and the events run from {} to {}",
                    static_cast<int>(period), static_cast<int>(periodOfEvent(0)),
                    static_cast<int>(periodOfEvent(events - 1))));
  }
  constexpr int shotClock = 7;
  setLoopVolume(LoopSlot::music, 0, 0);
  testMatch(shotClock);
  Team& team = season().team(0);
  for (int copy = 0; copy < 3; ++copy)
    team.deck.push_back(cloneCard(cardEntry("deluxeLockerRoom")));
  // Laid over the match that `testMatch` has just started, for the first team, whose deck now
  // holds the three extra cards.
  createRewardsScreen(team, period, true);
}

void testLevelScreen() {
  MODDABLE(testLevelScreen);
  // The level screen is created for a competition, so the first one of the season's region is
  // chosen beforehand.
  season().competition = createCompetitions(season().region.id).front();
  createLevelScreen();
  showLevelScreen(true);
}

void testVictoryScreen() {
  MODDABLE(testVictoryScreen);
  requireTwoTeams("testVictoryScreen");
  // The narrowest win, 104 to 103; the defeat below turns it round.
  stageResult(104, 103);
  createVictoryScreen(*season().competition.results.at(0), true);
}

void testDefeatScreen() {
  MODDABLE(testDefeatScreen);
  requireTwoTeams("testDefeatScreen");
  // Set before the staging, so that both sides already carry a name in non-Latin script when the
  // screen is built.
  for (const Index team : {0, 1}) season().team(team).name = "京都";
  stageResult(103, 104);
  showDefeatScreenDelayed(Defeat::final, true);
}

void testCardUnlock(int level) {
  MODDABLE(testCardUnlock, level);
  // Needs neither teams nor a result: the panel hangs directly on the menu's root.
  createCardsUnlockedPanel(screenRoot(ScreenId::menu), level, true);
}

}  // namespace marrowick
