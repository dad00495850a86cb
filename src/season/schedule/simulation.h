// Games between two computer teams are not played: a score is drawn, and the players' statistics
// are made up by running through the decks.

#pragma once

#include "season/schedule/fixture.h"

namespace marrowick {

struct FixtureProgress {
  bool allPlayed = true;  ///< No game of a human team is left.
  bool roundDone = true;  ///< No game left its series open.
};

/// Simulates the current fixture's unplayed computer games.
FixtureProgress simulateAiGames(bool roundDone);

/// Answers as `updateTeamStats` does.
bool simulateGame(Matchup& game);

/// Credits a team's players with about that many points, and with what else their cards do.
void addPlayerStats(Index teamIndex, int points, Index opponent);

void describe(Fields<FixtureProgress>& fields);

}  // namespace marrowick
