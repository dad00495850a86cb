// Adds up the sounds that are playing. It is all that the audio thread shares with the game's, and
// every method may be called from either.

#pragma once

#include <map>
#include <mutex>
#include <vector>

#include "platform/audio/sound_file.h"

namespace marrowick {

class Mixer {
 public:
  /// A gain runs from 0 to 1. `times` of 0 or less repeats without end.
  void start(int channel, std::unique_ptr<Decoder> decoder, int times, double gain);
  /// The next block glides to the new gain, since a jump would click.
  void setGain(int channel, double gain);
  void remove(int channel);

  void mix(std::span<StereoSample> block);

 private:
  struct Voice {
    std::unique_ptr<Decoder> decoder;
    bool endless;
    int repeatsLeft;
    double gain;
    double wantedGain;

    std::size_t read(std::span<StereoSample> samples);
  };

  struct Sum {
    double left = 0;
    double right = 0;
  };

  void add(Voice& voice, std::span<StereoSample> scratch);

  std::mutex mutex_;
  std::map<int, Voice> voices_;
  std::vector<Sum> sums_;
};

}  // namespace marrowick
