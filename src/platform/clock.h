#pragma once

#include <cstdint>

namespace marrowick {

/// The engine's time. Only the frame loop moves it on, so a test can run it at any pace.
class Clock {
 public:
  /// Milliseconds since the start.
  std::int64_t ticks() const { return static_cast<std::int64_t>(seconds_ * 1000); }

  void advance(double seconds) { seconds_ += seconds; }

 private:
  double seconds_ = 0;
};

}  // namespace marrowick
