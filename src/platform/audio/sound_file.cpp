#include "platform/audio/sound_file.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include <SDL_audio.h>
#include <mpg123.h>

namespace marrowick {
namespace {

constexpr int stereo = 2;

/// 16-bit samples at the output's rate, in mono or in stereo.
struct Wave {
  std::vector<std::int16_t> values;
  std::size_t channels = 1;

  std::size_t size() const { return values.size() / channels; }
  StereoSample operator[](std::size_t index) const {
    return {values[index * channels], values[index * channels + channels - 1]};
  }
};

/// Empty when it cannot be read.
Wave parseWave(std::string_view content) {
  SDL_AudioSpec format;
  Uint8* bytes = nullptr;
  Uint32 size = 0;
  if (!SDL_LoadWAV_RW(SDL_RWFromConstMem(content.data(), content.size()), SDL_TRUE, &format, &bytes,
                      &size)) {
    return {};
  }
  const std::unique_ptr<Uint8, void (*)(Uint8*)> owner(bytes, &SDL_FreeWAV);

  Wave wave{.channels = std::min<std::size_t>(format.channels, stereo)};
  SDL_AudioCVT conversion;
  if (size == 0 || SDL_BuildAudioCVT(&conversion, format.format, format.channels, format.freq,
                                     AUDIO_S16SYS, wave.channels, sampleRate) < 0) {
    return {};
  }
  wave.values.resize(std::size_t{size} * conversion.len_mult / sizeof(std::int16_t) + 1);
  conversion.buf = reinterpret_cast<Uint8*>(wave.values.data());
  conversion.len = static_cast<int>(size);
  std::memcpy(conversion.buf, bytes, size);
  if (SDL_ConvertAudio(&conversion) < 0) return {};
  wave.values.resize(conversion.len_cvt / sizeof(std::int16_t));
  if (conversion.needed) wave.values.shrink_to_fit();
  return wave;
}

class WaveDecoder final : public Decoder {
 public:
  explicit WaveDecoder(const Wave& wave) : wave_(wave) {}

  std::size_t read(std::span<StereoSample> samples) override {
    const std::size_t count = std::min(samples.size(), wave_.size() - position_);
    for (StereoSample& sample : samples.first(count)) sample = wave_[position_++];
    return count;
  }

  void rewind() override { position_ = 0; }

 private:
  const Wave& wave_;
  std::size_t position_ = 0;
};

class WaveFile final : public SoundFile {
 public:
  explicit WaveFile(std::string_view content) : wave_(parseWave(content)) {}

  std::int64_t sampleCount() const override { return wave_.size(); }
  std::unique_ptr<Decoder> open() const override { return std::make_unique<WaveDecoder>(wave_); }

 private:
  Wave wave_;
};

/// Leaves out the silence that the encoder added at both ends, so that a loop has no gap.
class Mp3Decoder final : public Decoder {
 public:
  explicit Mp3Decoder(std::string_view content)
      : source_(SDL_RWFromConstMem(content.data(), content.size()), &SDL_FreeRW) {
    if (!source_) return;
    mpg123_handle* const mp3 = handle_.get();
    mpg123_param(mp3, MPG123_ADD_FLAGS, MPG123_QUIET | MPG123_GAPLESS, 0);
    mpg123_param(mp3, MPG123_FORCE_RATE, sampleRate, 0);
    mpg123_format_none(mp3);
    mpg123_format(mp3, sampleRate, MPG123_STEREO, MPG123_ENC_SIGNED_16);
    mpg123_replace_reader_handle(mp3, &readSource, &seekSource, nullptr);
    opened_ = mpg123_open_handle(mp3, source_.get()) == MPG123_OK &&
              mpg123_getformat(mp3, nullptr, nullptr, nullptr) == MPG123_OK;
  }

  std::int64_t sampleCount() const { return opened_ ? mpg123_length(handle_.get()) : 0; }

  std::size_t read(std::span<StereoSample> samples) override {
    std::size_t bytes = 0;
    if (opened_) mpg123_read(handle_.get(), samples.data(), samples.size_bytes(), &bytes);
    return bytes / sizeof(StereoSample);
  }

  void rewind() override { mpg123_seek(handle_.get(), 0, SEEK_SET); }

 private:
  static mpg123_ssize_t readSource(void* source, void* buffer, std::size_t size) {
    return SDL_RWread(static_cast<SDL_RWops*>(source), buffer, 1, size);
  }

  static off_t seekSource(void* source, off_t offset, int whence) {
    return SDL_RWseek(static_cast<SDL_RWops*>(source), offset, whence);
  }

  std::unique_ptr<SDL_RWops, void (*)(SDL_RWops*)> source_;
  std::unique_ptr<mpg123_handle, void (*)(mpg123_handle*)> handle_{mpg123_new(nullptr, nullptr),
                                                                   &mpg123_delete};
  bool opened_ = false;
};

class Mp3File final : public SoundFile {
 public:
  explicit Mp3File(std::string content)
      : content_(std::move(content)), sampleCount_(Mp3Decoder(content_).sampleCount()) {}

  std::int64_t sampleCount() const override { return sampleCount_; }
  std::unique_ptr<Decoder> open() const override { return std::make_unique<Mp3Decoder>(content_); }

 private:
  std::string content_;
  std::int64_t sampleCount_;
};

}  // namespace

std::unique_ptr<SoundFile> SoundFile::parse(std::string content) {
  std::unique_ptr<SoundFile> file;
  if (content.starts_with("RIFF")) {
    file = std::make_unique<WaveFile>(content);
  } else {
    file = std::make_unique<Mp3File>(std::move(content));
  }
  return file->sampleCount() > 0 ? std::move(file) : nullptr;
}

}  // namespace marrowick
