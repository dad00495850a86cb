/*
 * Carries a human team's game between the campaign and the rules of a match. Choosing a match
 * stores it in `season().currentMatch`, and both preparing the game and recording its score read
 * it back from there, so the choice has to come first. The reward functions only list periods with
 * their teams, for the caller to show.
 */
#include "season/schedule/played_match.h"

#include <stdexcept>

#include "engine/engine.h"
#include "rules/match/preparation.h"
#include "rules/play/timekeeping.h"
#include "season/progress/achievements.h"
#include "season/rewards/events.h"
#include "season/schedule/results.h"
#include "season/season.h"
#include "season/teams/standings.h"

namespace marrowick {
namespace {

// The player is taken to be human without a test; only the enemy is asked, so the answer holds one
// side or two.
std::vector<ParticipantPtr> getHumanSides(const Game& game) {
  if (game.enemy->isHuman()) return {game.player, game.enemy};
  return {game.player};
}

}  // namespace

ScheduledRewards chooseMatch(Matchup& match) {
  markExtraRewards();
  // The season shares ownership of the match from here on, so `match` must already be held by a
  // shared pointer.
  season().currentMatch = match.shared_from_this();
  ScheduledRewards rewards;
  for (const Index team : {match.home, match.away}) {
    if (season().isHuman(team)) rewards.push_back({RewardPeriod::preGame, season().team(team)});
  }
  return rewards;
}

Matchup& currentMatch() {
  if (!season().currentMatch) throw std::logic_error("no match has been chosen");
  return *season().currentMatch;
}

MatchSetup getMatchSetup() {
  const Season& campaign = season();
  return {.secondsPerMove = engine().secondsPerMove,
          .quarterMinutes = campaign.competition.len,
          .competitionIndex = static_cast<int>(campaign.competition.index),
          .currentFixture = campaign.currentFixture.ordinal(),
          .levelIndex = campaign.level.index,
          .shotClock = campaign.level.shotClock,
          .draw = campaign.level.draw,
          .stamina = campaign.level.stamina};
}

void prepareCurrentMatch(Game& game) {
  prepareBattle(game, season().team(currentMatch().home), season().team(currentMatch().away));
}

ScheduledRewards scheduleBreakRewards(const Game& game) {
  const RewardPeriod period = rewardPeriodAt(getPeriodIndex(&game));
  ScheduledRewards rewards;
  for (const ParticipantPtr& side : getHumanSides(game)) {
    rewards.push_back({period, *side->originalTeam});
  }
  return rewards;
}

bool recordMatchResult(const Game& game) {
  constexpr int dominatingLead = 100;
  const int lead = game.player->score - game.enemy->score;
  // Between two humans a lead of -8 is still a human's win, so the sign does not matter there.
  if (lead > 0 || game.enemy->isHuman()) achieve("win");
  if (lead >= dominatingLead) achieve("dominate");

  // The player may be the visitor, while `updateTeamStats` takes the home score first.
  const Participant& home = game.isHomeGame ? *game.player : *game.enemy;
  return updateTeamStats(currentMatch(), home.score, getOtherActor(game, home).score);
}

ScheduledRewards scheduleGameOverRewards(const Game& game, const std::vector<Index>& activeHumans) {
  ScheduledRewards rewards;
  for (const Index index : activeHumans) {
    Team& team = season().team(index);
    // Teams are compared by address, so `originalTeam` has to point at the season's own team
    // object. Humans who are still active but played elsewhere are passed over.
    if (&team != game.player->originalTeam.get() && &team != game.enemy->originalTeam.get()) {
      continue;
    }
    rewards.push_back({RewardPeriod::gameOver, team});
    if (const RewardPeriod event = getRandomEvent(team); isEvent(event)) {
      rewards.push_back({event, team});
    }
  }
  return rewards;
}

}  // namespace marrowick
