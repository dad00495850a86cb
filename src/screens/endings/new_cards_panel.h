#pragma once

#include "core/ids.h"

namespace marrowick {

/// Shows, over the main menu, the cards that a first win has unlocked for `level`.
void createCardsUnlockedPanel(ActorId parent, int level, bool isKeyboard);

}  // namespace marrowick
