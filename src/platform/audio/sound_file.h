// A sound in memory, as compact as it came from the disk. Each playing of it has a decoder of its
// own, which the audio thread draws on a few milliseconds at a time.

#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>

namespace marrowick {

inline constexpr int sampleRate = 48000;

struct StereoSample {
  std::int16_t left = 0;
  std::int16_t right = 0;
};

class Decoder {
 public:
  virtual ~Decoder() = default;

  /// Answers how many it wrote, which is fewer than asked for only at the end.
  virtual std::size_t read(std::span<StereoSample> samples) = 0;
  virtual void rewind() = 0;
};

class SoundFile {
 public:
  virtual ~SoundFile() = default;

  /// Null unless `content` is a WAV or MP3 file with something in it.
  static std::unique_ptr<SoundFile> parse(std::string content);

  virtual std::int64_t sampleCount() const = 0;
  /// The decoder must not outlive this.
  virtual std::unique_ptr<Decoder> open() const = 0;
};

}  // namespace marrowick
