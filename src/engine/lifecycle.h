// Ending the game, or starting it anew. Either happens as soon as the running callback returns.

#pragma once

namespace marrowick {

struct Lifecycle {
  bool quitRequested = false;
  bool restartRequested = false;

  bool isEnding() const { return quitRequested || restartRequested; }
};

void rkQuit();

/// Builds everything but the window again, from the stored settings.
void rkRestartEngine();

}  // namespace marrowick
