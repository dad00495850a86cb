// A sound on the disk. Opening one reads no more than its header. Each playing of it has a decoder
// of its own, which the audio thread draws on a few milliseconds at a time, so that no frame waits
// for a sound and no music sits in memory.

#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>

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

  /// Null unless it is a WAV or MP3 file with something in it.
  static std::unique_ptr<SoundFile> inspect(const std::filesystem::path& path);

  virtual std::int64_t sampleCount() const = 0;
  /// The decoder must not outlive this.
  virtual std::unique_ptr<Decoder> open() const = 0;
};

}  // namespace marrowick
