// Inspection mode, which stands in for hovering on a touch screen. The info button darkens the
// screen and lights all that can be explained; a tap then explains instead of clicking.

#pragma once

#include <optional>

#include "core/geometry.h"
#include "engine/screens.h"

namespace marrowick {

/// Only the touch interface has one. `root` is what the mode darkens, and `shade` the tint that it
/// has otherwise, white by default.
void createInfoButton(ActorId root, ActorId parent, Point at, Point hintAt, ScreenView& screen,
                      std::optional<Color> shade = {}, bool addHintBackgroundPanel = false);

/// Leaves the mode if it is on. Every change of screen does so, since the keys still work in the
/// mode and the next screen may have no info button to end it with.
void endInspection();

/// What the mode has changed on the screen where it was started.
struct InspectedScreen {
  ActorId root;
  Color shade;
  ActorId buttonImage;
  ActorId hint;
};

}  // namespace marrowick
