// Whole matches that the computer plays against itself, for the soak test and the benchmark. A seed
// decides everything: the decks, from the whole catalogue, the level, the clocks and who is at
// home.

#pragma once

namespace marrowick {

/// Makes it the current game, up to the first turn.
void startRandomMatch(int seed);

/// Answers false for a match that is given up because neither side has the cards left to decide it.
bool playMatchOut();

}  // namespace marrowick
