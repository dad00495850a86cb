/*
 * Keeps key frames sorted by tick and reads volumes between them.
 */
#include "platform/audio/envelope.h"

#include <algorithm>
#include <cmath>

namespace marrowick {

void Envelope::set(std::int64_t tick, double volume) {
  keyFrames_.erase(keyFrames_.upper_bound(tick), keyFrames_.end());
  keyFrames_[tick] = std::clamp(volume, 0.0, fullVolume);
}

double Envelope::at(std::int64_t tick) const {
  const auto next = keyFrames_.upper_bound(tick);
  // The map is never empty, so this is the first frame, whose volume also holds before it.
  if (next == keyFrames_.begin()) return next->second;
  const auto [fromTick, fromVolume] = *std::prev(next);
  if (next == keyFrames_.end()) return fromVolume;
  const double from = fromTick;
  // From 100 at tick 1000 to 0 at 2000, tick 1250 gives 75.
  return std::lerp(fromVolume, next->second, (tick - from) / (next->first - from));
}

}  // namespace marrowick
