// The panel that crowns a human champion. It lies over the season screen, and leads on to the
// trophy room.

#pragma once

#include "season/schedule/fixture.h"

namespace marrowick {

/// It comes into view when the animations that are queued have played.
void createVictoryScreen(const Series& finalPair, bool isKeyboard);

}  // namespace marrowick
