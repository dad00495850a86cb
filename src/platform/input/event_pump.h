// Takes the system's events, and hands each to the installed device that it is meant for.

#pragma once

namespace marrowick {

enum class Pumped {
  nothing,  ///< No event was waiting.
  event,
  quit,  ///< The player closed the window, or the system asks the game to end.
};

/// One at a time, so that a callback that fails costs only its own event.
Pumped pumpEvent();

}  // namespace marrowick
