// Camera shakes. They move the scene's root, on its own list, unless the player turned them off.

#pragma once

#include <optional>

#include "core/scripting/described.h"

namespace marrowick {

struct Shake {
  double radius = 0;  ///< In window pixels.
  double angleDegrees = 0;
  bool fixed = false;  ///< Back and forth along one line, rather than in random directions.
  double stepSeconds = 0;
  double drop = 0;             ///< What each move leaves of the radius.
  std::optional<double> bump;  ///< A zoom that comes at once and eases off.
};

/// Replaces a shake that is under way.
void createShake(const Shake& shake);

void shakeSmall();
void shakeLeftRight();
void shakeUpDown();
void shakeRandom();
void shakeAndBump();
void shakeRebound();

void describe(Fields<Shake>& fields);

}  // namespace marrowick
