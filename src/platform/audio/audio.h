// Plays the game's sounds and music on three tracks. What is heard of a sound is its own volume,
// which follows key frames on the tick clock, times its track's mix level, times the volume that
// the player chose for the track. Volumes run from 0 to 100.
//
// Without a device everything works the same, in silence.

#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/scripting/described.h"
#include "platform/audio/envelope.h"

namespace marrowick {

class AudioDevice;
class Decoder;
class Files;
class Mixer;
class SoundFile;

enum class AudioTrack { music = 0, effects = 1, crowd = 2 };

/// Names one playing of a sound. Channels are never reused, and one that has ended is harmless.
using SoundChannel = int;
inline constexpr SoundChannel noChannel = -1;

/// At 48 kHz, in 16-bit stereo.
inline constexpr int soundBytesPerMillisecond = 192;

struct StartedSound {
  SoundChannel channel = noChannel;
  std::int64_t length = 0;  ///< In bytes.
};

void describe(Enumerators<AudioTrack>& tracks);
void describe(Fields<StartedSound>& fields);

class Audio {
 public:
  enum class Output { device, none };

  /// As `times`, repeats without end and without a gap.
  static constexpr int forever = 0;

  Audio(const Files& files, Output output);
  ~Audio();

  /// `name` is a WAV or MP3 file under "audio/" in the data directory. It does not start when it
  /// cannot be read, or when `maxDuplicates` copies of it are playing.
  StartedSound play(AudioTrack track, std::string_view name, int times = 1,
                    std::optional<int> maxDuplicates = {});
  /// Finds and checks the file now, instead of when it is first played.
  void preload(std::string_view name);

  /// Sets a key frame, in place of any that come later.
  void setVolumeAt(SoundChannel channel, double volume, std::int64_t tick);
  double volumeAt(SoundChannel channel, std::int64_t tick) const;
  void removeWhenSilent(SoundChannel channel, bool remove);

  void setMixLevel(AudioTrack track, double level);
  void setUserVolume(AudioTrack track, double volume);

  /// Once a frame: makes the frame's changes heard, all together.
  void update();

  /// The names of the sounds that have not ended, oldest first.
  std::vector<std::string> playing() const;
  /// What a device would be playing.
  Mixer& mixer() { return *mixer_; }

  /// Is told of every sound that is asked for.
  std::function<void(AudioTrack track, std::string_view name)> onPlay;

 private:
  struct Levels {
    double mix = fullVolume;
    double user = fullVolume;
  };

  struct Sound {
    std::string name;
    AudioTrack track;
    int times;
    std::int64_t endTick;
    Envelope envelope;
    bool removeWhenSilent = false;
    std::unique_ptr<Decoder> unstarted;  ///< Until `update` hands it to the mixer.
  };

  const SoundFile* load(std::string_view name);
  double gainOf(const Sound& sound) const;
  bool hasRoomFor(std::string_view name, std::optional<int> maxDuplicates) const;

  const Files& files_;
  std::map<std::string, std::unique_ptr<SoundFile>, std::less<>> loaded_;  ///< Null if unreadable.
  std::array<Levels, 3> tracks_;
  std::map<SoundChannel, Sound> sounds_;
  SoundChannel nextChannel_ = 0;
  std::unique_ptr<Mixer> mixer_;
  std::unique_ptr<AudioDevice> device_;
};

}  // namespace marrowick
