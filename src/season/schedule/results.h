// Recording a final score, whether the game was played or simulated.

#pragma once

#include "rules/match/team.h"
#include "season/schedule/fixture.h"

namespace marrowick {

/// Enters the score in the league's records or in the game's series, and lets the computer's decks
/// grow. Answers false only when the series goes on.
bool updateTeamStats(Matchup& match, int ptsHome, int ptsAway);

/// Counts one league result.
void updateStreak(Team& team, bool win);

}  // namespace marrowick
