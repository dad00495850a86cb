// Makes a list follow the finger. A list knows only the wheel: it multiplies an amount by the
// wheel's speed and glides that far, dropping what was left of its previous glide. So each amount
// of a swipe has to carry that rest as well.

#pragma once

#include "platform/scene/easing.h"

namespace marrowick {

/// How a list moves for a turn of the wheel.
inline constexpr Tween scrollGlide{0.2, Interpolation::sinOut};

class Swipe {
 public:
  /// The wheel amount for a finger that has moved `distance` logical pixels down, `seconds` after
  /// its previous move.
  double wheelAmount(double distance, double seconds);

 private:
  double glide_ = 0;
};

}  // namespace marrowick
