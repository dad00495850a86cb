// From an empty runtime to the main menu. It runs at the launch, and again at every restart.

#pragma once

namespace marrowick {

void startGame();

/// Prepares all that lasts until a restart. When it answers false, the error line says why.
bool initOnce();

}  // namespace marrowick
