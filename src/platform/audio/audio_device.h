// The sound card. While this lives, a thread of SDL's feeds it from a mixer.

#pragma once

#include <cstdint>

namespace marrowick {

class Mixer;

class AudioDevice {
 public:
  /// When there is no device to open, it says so in the log and does nothing more.
  explicit AudioDevice(Mixer& mixer);
  ~AudioDevice();
  AudioDevice(const AudioDevice&) = delete;
  AudioDevice& operator=(const AudioDevice&) = delete;

 private:
  bool initialised_;
  std::uint32_t id_ = 0;
};

}  // namespace marrowick
