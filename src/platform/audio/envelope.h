// A sound's volume over time: a straight line from each key frame to the next, and level after the
// last.

#pragma once

#include <cstdint>
#include <map>

namespace marrowick {

inline constexpr double fullVolume = 100;

class Envelope {
 public:
  /// Begins at full volume.
  explicit Envelope(std::int64_t startTick) : keyFrames_{{startTick, fullVolume}} {}

  /// Later key frames are dropped, so that a fade that is cut short does not come back.
  void set(std::int64_t tick, double volume);
  double at(std::int64_t tick) const;

 private:
  std::map<std::int64_t, double> keyFrames_;
};

}  // namespace marrowick
