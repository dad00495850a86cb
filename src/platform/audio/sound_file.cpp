/*
 * Finds out what kind of file a sound is and decodes it to 16-bit stereo at the mixer's rate.
 * `byKind` looks at the first bytes: a plain WAV is streamed from the disk, any other WAV is
 * converted in memory, and whatever lacks the WAV tag is tried as an MP3. Failures show up as a
 * sample count of 0, which `inspect` turns into null. Each `open` gives a decoder with its own
 * position, so one file can play several times at once.
 */
#include "platform/audio/sound_file.h"

#include <algorithm>
#include <cstring>
#include <fstream>
#include <vector>

#include <SDL_audio.h>
#include <mpg123.h>

namespace marrowick {
namespace {

namespace fs = std::filesystem;

constexpr int stereo = 2;

/// The simplest beginning that a WAV file can have, as the game's own files do.
struct WaveHeader {
  // `byKind` reads the file's bytes straight into this struct, so the order and sizes of the
  // fields must stay as they are: 44 bytes, with no padding.
  char riffTag[4];
  std::uint32_t riffSize;
  char formatTag[8];
  std::uint32_t formatSize;
  std::uint16_t encoding;
  std::uint16_t channels;
  std::uint32_t rate;
  std::uint32_t bytesPerSecond;
  std::uint16_t bytesPerSample;
  std::uint16_t bits;
  char dataTag[4];
  std::uint32_t dataSize;

  bool isWave() const { return std::string_view(riffTag, sizeof riffTag) == "RIFF"; }

  bool needsNoConversion() const {
    constexpr int uncompressed = 1;
    // The samples must follow the format directly. A file with another chunk in between is
    // converted instead.
    return std::string_view(dataTag, sizeof dataTag) == "data" && encoding == uncompressed &&
           bits == SDL_AUDIO_BITSIZE(AUDIO_S16) && rate == sampleRate &&
           (channels == 1 || channels == stereo);
  }

  // Call it only after `needsNoConversion`, which rules out 0 channels. In stereo, 192000 bytes
  // are 48000 samples.
  std::size_t sampleCount() const { return dataSize / (channels * sizeof(std::int16_t)); }
};

class WaveDecoder final : public Decoder {
 public:
  WaveDecoder(const fs::path& path, const WaveHeader& header)
      : file_(path, std::ios::binary), header_(header) {
    rewind();
  }

  std::size_t read(std::span<StereoSample> samples) override {
    const std::size_t channels = header_.channels;
    // Stopping at `remaining_` keeps anything stored after the samples from being played as sound.
    values_.resize(std::min(samples.size(), remaining_) * channels);
    file_.read(reinterpret_cast<char*>(values_.data()), std::span(values_).size_bytes());
    // Counts what was really read, in case the file is shorter than its header says.
    const std::size_t count = file_.gcount() / sizeof(std::int16_t) / channels;
    for (std::size_t index = 0; index < count; ++index) {
      // In mono both indexes are the same, so the value goes to both sides. In stereo, sample 3
      // takes the values 6 and 7.
      samples[index] = {values_[index * channels], values_[(index + 1) * channels - 1]};
    }
    remaining_ -= count;
    return count;
  }

  void rewind() override {
    // Reading past the end leaves the stream in a failed state, in which `seekg` would do nothing.
    file_.clear();
    file_.seekg(sizeof(WaveHeader));
    remaining_ = header_.sampleCount();
  }

 private:
  std::ifstream file_;
  WaveHeader header_;
  std::size_t remaining_ = 0;
  std::vector<std::int16_t> values_;
};

class WaveFile final : public SoundFile {
 public:
  WaveFile(fs::path path, const WaveHeader& header) : path_(std::move(path)), header_(header) {}

  std::int64_t sampleCount() const override { return header_.sampleCount(); }
  std::unique_ptr<Decoder> open() const override {
    return std::make_unique<WaveDecoder>(path_, header_);
  }

 private:
  fs::path path_;
  WaveHeader header_;
};

/// Empty when it cannot be read.
std::vector<StereoSample> convertWave(const fs::path& path) {
  SDL_AudioSpec format;
  Uint8* bytes = nullptr;
  Uint32 size = 0;
  if (!SDL_LoadWAV(path.c_str(), &format, &bytes, &size)) return {};
  // Frees SDL's buffer on every return below.
  const std::unique_ptr<Uint8, void (*)(Uint8*)> owner(bytes, &SDL_FreeWAV);

  SDL_AudioCVT conversion;
  if (size == 0 || SDL_BuildAudioCVT(&conversion, format.format, format.channels, format.freq,
                                     AUDIO_S16SYS, stereo, sampleRate) < 0) {
    return {};
  }
  // SDL converts in place, so the buffer must hold the largest stage of the work. The extra sample
  // makes up for the division rounding down: 1001 bytes times 4 are 4004, and give 1002 samples.
  std::vector<StereoSample> samples(std::size_t{size} * conversion.len_mult / sizeof(StereoSample) +
                                    1);
  conversion.buf = reinterpret_cast<Uint8*>(samples.data());
  conversion.len = static_cast<int>(size);
  std::memcpy(conversion.buf, bytes, size);
  if (SDL_ConvertAudio(&conversion) < 0) return {};
  // `len_cvt` is the number of bytes that the conversion really left, which may be less than the
  // buffer.
  return {samples.begin(), samples.begin() + conversion.len_cvt / sizeof(StereoSample)};
}

class MemoryDecoder final : public Decoder {
 public:
  explicit MemoryDecoder(std::span<const StereoSample> all) : all_(all), rest_(all) {}

  std::size_t read(std::span<StereoSample> samples) override {
    const std::size_t count = std::min(samples.size(), rest_.size());
    std::ranges::copy(rest_.first(count), samples.begin());
    rest_ = rest_.subspan(count);
    return count;
  }

  void rewind() override { rest_ = all_; }

 private:
  std::span<const StereoSample> all_;
  std::span<const StereoSample> rest_;
};

/// A WAV file of any other kind, such as a mod may bring. It alone is read whole, and kept.
class ConvertedWaveFile final : public SoundFile {
 public:
  explicit ConvertedWaveFile(const fs::path& path) : samples_(convertWave(path)) {}

  std::int64_t sampleCount() const override { return std::ssize(samples_); }
  std::unique_ptr<Decoder> open() const override {
    // The decoder only points into `samples_`, so this object must outlive it.
    return std::make_unique<MemoryDecoder>(samples_);
  }

 private:
  std::vector<StereoSample> samples_;
};

/// Leaves out the silence that the encoder added at both ends, so that a loop has no gap.
class Mp3Decoder final : public Decoder {
 public:
  explicit Mp3Decoder(const fs::path& path) {
    mpg123_handle* const mp3 = handle_.get();
    mpg123_param(mp3, MPG123_ADD_FLAGS, MPG123_QUIET | MPG123_GAPLESS, 0);
    mpg123_param(mp3, MPG123_FORCE_RATE, sampleRate, 0);
    // Clears every output format and then allows just one, so that what is read fits
    // `StereoSample`.
    mpg123_format_none(mp3);
    mpg123_format(mp3, sampleRate, MPG123_STEREO, MPG123_ENC_SIGNED_16);
    // Asking for the format makes mpg123 look for the first frame, so a file that is no MP3 fails
    // here. After that the count and every read give 0.
    opened_ = mpg123_open(mp3, path.c_str()) == MPG123_OK &&
              mpg123_getformat(mp3, nullptr, nullptr, nullptr) == MPG123_OK;
  }

  std::int64_t sampleCount() const { return opened_ ? mpg123_length(handle_.get()) : 0; }

  std::size_t read(std::span<StereoSample> samples) override {
    std::size_t bytes = 0;
    if (opened_) mpg123_read(handle_.get(), samples.data(), samples.size_bytes(), &bytes);
    return bytes / sizeof(StereoSample);
  }

  void rewind() override {
    if (opened_) mpg123_seek(handle_.get(), 0, SEEK_SET);
  }

 private:
  std::unique_ptr<mpg123_handle, void (*)(mpg123_handle*)> handle_{mpg123_new(nullptr, nullptr),
                                                                   &mpg123_delete};
  bool opened_ = false;
};

class Mp3File final : public SoundFile {
 public:
  // Opens the file once just to measure it. That decoder is thrown away, and `open` makes a new
  // one.
  explicit Mp3File(const fs::path& path)
      : path_(path), sampleCount_(Mp3Decoder(path).sampleCount()) {}

  std::int64_t sampleCount() const override { return sampleCount_; }
  std::unique_ptr<Decoder> open() const override { return std::make_unique<Mp3Decoder>(path_); }

 private:
  fs::path path_;
  std::int64_t sampleCount_;
};

std::unique_ptr<SoundFile> byKind(const fs::path& path) {
  // The header starts out zeroed, so a missing or empty file has no WAV tag and goes on to
  // `Mp3File`, which finds no samples in it.
  WaveHeader header{};
  std::ifstream(path, std::ios::binary).read(reinterpret_cast<char*>(&header), sizeof header);
  if (!header.isWave()) return std::make_unique<Mp3File>(path);
  if (header.needsNoConversion()) return std::make_unique<WaveFile>(path, header);
  return std::make_unique<ConvertedWaveFile>(path);
}

}  // namespace

std::unique_ptr<SoundFile> SoundFile::inspect(const fs::path& path) {
  std::unique_ptr<SoundFile> file = byKind(path);
  // Testing for more than 0 also turns away the negative length that mpg123 reports on an error.
  return file->sampleCount() > 0 ? std::move(file) : nullptr;
}

}  // namespace marrowick
