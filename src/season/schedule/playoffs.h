// The playoffs: seeding the bracket, scheduling one day of its series at a time, and moving on from
// round to round.

#pragma once

#include "season/schedule/fixture.h"

namespace marrowick {

/// Replaces the bracket by its first round: from the standings, or by lot when there is no league.
void seedTeams();

/// Where the current round's series begin in the bracket. They run to its end.
Index getCurrentRoundStart();
/// The same for any round, which a mod cannot answer otherwise: what checks a bracket counts on it.
std::size_t countSeriesBefore(Index round);

/// For a series of the current round.
bool isSeriesDecided(const Series& series);
bool isRoundDecided();

struct EliminationInfo {
  std::vector<Index> activeHumans;  ///< The human teams that have not lost their series.
  int gameNumber = 1;               ///< Of the next game in the open series.
};

/// Looks at the current round. A list that is given gets the next game of every open series.
EliminationInfo getEliminationInfo(Matchups* addRequiredGames = nullptr);

/// Appends the next day of the playoffs, and answers the human teams that are still in them.
std::vector<Index> createFixturesCup();

/// Pairs off the current round's winners. Answers false after the finals.
bool nextEliminationRound();

void describe(Fields<EliminationInfo>& fields);

}  // namespace marrowick
