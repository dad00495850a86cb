/*
 * Carries the unplayed rest of the last glide over to the next amount. After 0.2 seconds or more
 * nothing is left, and the new distance counts alone.
 */
#include "engine/input/swipe.h"

#include <algorithm>

#include "engine/engine.h"

namespace marrowick {

double Swipe::wheelAmount(double distance, double seconds) {
  const double done = ease(scrollGlide.interpolation, std::min(seconds / scrollGlide.seconds, 1.0));
  glide_ = glide_ * (1 - done) + distance;
  const double speed = engine().mouseWheelScrollSpeed;
  // Divides by the speed that the list will multiply by; a speed of 0 gives 0 instead of a
  // division by zero.
  return speed == 0 ? 0 : glide_ / speed;
}

}  // namespace marrowick
