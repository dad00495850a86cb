/*
 * Starts a campaign and drives it one game at a time. Both ways to start end in one helper, which
 * marks who controls each team before the season begins. After that, each call looks for an
 * unplayed human game, plays it on auto play until the watcher reports the end, records the result
 * and answers the rewards; without such a game it only advances the campaign. The state is the
 * installed season and current game, so a start has to come before the first call.
 */
#include "season_support/headless_campaign.h"

#include <stdexcept>

#include "core/lists.h"
#include "rules/play/dispatch.h"
#include "rules/play/turns.h"
#include "season/progress/achievements.h"
#include "season/schedule/played_match.h"
#include "season/setup/campaign_start.h"
#include "season/teams/teams_file.h"

namespace marrowick {
namespace {

void start(const std::string& region, const Competition& competition, TeamLimits limits,
           const Entrants& entrants) {
  // A count of 0 falls back to the fewest teams allowed, and one outside the limits throws before
  // the season is touched.
  const int count = entrants.teams > 0 ? entrants.teams : limits.min;
  if (!limits.allow(count)) throw std::invalid_argument("the competition is not for so many teams");
  chooseRegion({.id = region});
  season().competition = competition;
  const std::vector<TeamPtr> teams = getEligibleTeams(region);
  for (int index = 0; index < count; ++index) teams.at(index)->selected = TeamControl::computer;
  // Comes after the computer's pass because it overwrites that choice: with 4 teams and humans {0,
  // 3}, teams 1 and 2 stay with the computer. The indices count from 0 in the eligible teams.
  for (const Index human : entrants.humans) teams.at(human)->selected = TeamControl::human;
  startCampaign(teams);
  // Levels count from 1, so level 4 takes the entry at index 3.
  chooseLevel(createLevels().at(entrants.level - 1));
}

/// Any league game is, and a playoff game when the opponent needs one more win.
bool isVitalForHuman(const Matchup& match) {
  if (!match.elimination) return true;
  return std::ranges::any_of(*match.elimination, [](const SeriesEntry& entry) {
    // If three wins are needed, an opponent who stands at 2 makes the game vital.
    return !season().isHuman(entry.team) && entry.points == season().winsNeeded() - 1;
  });
}

}  // namespace

void startStandardCampaign(const std::string& region, CompetitionKind kind,
                           const Entrants& entrants) {
  const Competition competition =
      createCompetitions(region).at(*indexOf(allCompetitionKinds, kind));
  start(region, competition, getTeamLimits(competition), entrants);
}

void startCustomCampaign(LeagueStage league, Rounds rounds, const Entrants& entrants) {
  const auto [competition, limits] = createCustomCompetition(league, rounds);
  start(std::string(allRegionsID), competition, limits, entrants);
}

MatchupPtr findNextHumanGame() {
  for (const MatchupPtr& game : season().fixtures.at(season().currentFixture).games) {
    if (!game->isPlayed() && season().hasHuman(*game)) return game;
  }
  return nullptr;
}

Ending HeadlessCampaign::playNextGame() {
  const MatchupPtr match = findNextHumanGame();
  if (!match) return advanceCampaign(true).ending;

  answer(chooseMatch(*match), currentGame());
  const GamePtr game = createNewGame(getMatchSetup());
  setCurrentGame(game);
  playMatch(*game);
  // At least one side is human here, so if `enemy` is not, `player` is. A match between two humans
  // is never reversed.
  const bool lostToComputer = !game->enemy->isHuman() && game->player->score < game->enemy->score;
  if (humansSurvive && lostToComputer && isVitalForHuman(*match)) {
    // Done before the result is recorded, so that the season sees a human win: 1-3 becomes 3-1.
    std::swap(game->player->score, game->enemy->score);
  }
  // Advancing comes first, since the rewards are scheduled for the active humans that it reports.
  const CampaignProgress progress = advanceCampaign(recordMatchResult(*game));
  answer(scheduleGameOverRewards(*game, progress.activeHumans), *game);
  return progress.ending;
}

void HeadlessCampaign::playMatch(Game& game) {
  constexpr int mostTurns = 10000;
  prepareCurrentMatch(game);
  triggerTurnStartEvent(game, *game.player);
  positionCards(game, {.updateCosts = true});
  for (int turn = 0; turn < mostTurns; ++turn) {
    autoPlay(game.sideToPlay());
    // `exchange` clears the flag as it reads it, so each break is handled once. `isOver` needs no
    // reset, because each period's end writes it anew.
    if (!std::exchange(view_->isBreak, false)) continue;
    if (view_->isOver) return;
    answer(scheduleBreakRewards(game), game);
    resumeAfterBreak(game);
  }
  throw std::runtime_error("the match does not end");
}

void HeadlessCampaign::answer(const ScheduledRewards& rewards, Game& game) {
  for (const auto& [period, team] : rewards) {
    const RewardOffer offer = createRewardOffer(team, period, game);
    eventsMet += isEvent(period);
    // A draw equal to the pile's length means a skip: with 3 cards, 0 to 2 take one and 3 takes
    // none. An empty pile can only be skipped.
    if (const int choice = choices_.between(0, length(offer.pile)); choice < length(offer.pile)) {
      takeReward(offer, choice, game);
    } else {
      skipReward(offer);
    }
  }
}

void HeadlessCampaign::BreakWatcher::periodEnded(bool gameIsOver, bool) {
  isBreak = true;
  isOver = gameIsOver;
}

void HeadlessCampaign::BreakWatcher::achieved(std::string_view key) {
  achieve(key);
}

}  // namespace marrowick
