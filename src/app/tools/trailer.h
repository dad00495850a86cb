// For the console: stages the opening of the game's trailer, in which a ball shrinks into the hands
// of a player whose shot becomes a card. What it changes stays changed until the next start.

#pragma once

#include "core/ids.h"

namespace marrowick {

/// Between these two teams of the teams file.
void playTrailer(Index team1, Index team2);

/// Fixes the bottom side's draw pile, and the cards that are offered as rewards.
void prepareTrailer();

/// Over a running match.
void trailer();

}  // namespace marrowick
