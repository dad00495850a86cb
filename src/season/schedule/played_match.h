// A human team's game, from the campaign's side:
//
//   rewards = chooseMatch(matchup);              // "Play"; show each of the rewards
//   setCurrentGame(createNewGame(getMatchSetup()));
//   prepareCurrentMatch(game);
//   rewards = scheduleBreakRewards(game);        // at each break
//   progress = advanceCampaign(recordMatchResult(game));
//   rewards = scheduleGameOverRewards(game, progress.activeHumans);
//   saveGame();                                  // after the last of them

#pragma once

#include "rules/match/game.h"
#include "season/rewards/offers.h"
#include "season/schedule/fixture.h"

namespace marrowick {

/// Makes it the season's `currentMatch` and notes who has earned the halftime bonus. Answers the
/// pre-game rewards of its human teams, the home team's first.
ScheduledRewards chooseMatch(Matchup& match);

/// Throws when none has been chosen.
Matchup& currentMatch();

/// From the season and the settings.
MatchSetup getMatchSetup();

/// `prepareBattle`, for the teams of the current match.
void prepareCurrentMatch(Game& game);

/// One for each human side, the bottom one first.
ScheduledRewards scheduleBreakRewards(const Game& game);

/// Grants what the final score achieves, and answers as `updateTeamStats` does.
bool recordMatchResult(const Game& game);

/// For each side of the match that is among the `activeHumans`: its choice of a card to keep, and
/// then a random event. Empty when the match's human teams are out.
ScheduledRewards scheduleGameOverRewards(const Game& game, const std::vector<Index>& activeHumans);

}  // namespace marrowick
