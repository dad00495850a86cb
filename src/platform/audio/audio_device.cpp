/*
 * Opens the default sound device through SDL, whose thread then calls `feed` to have the mixer
 * fill each block.
 */
#include "platform/audio/audio_device.h"

#include <SDL.h>

#include "core/log.h"
#include "platform/audio/mixer.h"

namespace marrowick {
namespace {

/// About 21 ms: short enough for a click to feel prompt, long enough for a busy machine.
constexpr int samplesPerBlock = 1024;

void feed(void* mixer, Uint8* bytes, int size) {
  static_cast<Mixer*>(mixer)->mix(
      {reinterpret_cast<StereoSample*>(bytes), size / sizeof(StereoSample)});
}

}  // namespace

AudioDevice::AudioDevice(Mixer& mixer) : initialised_(SDL_InitSubSystem(SDL_INIT_AUDIO) == 0) {
  const SDL_AudioSpec format{.freq = sampleRate,
                             .format = AUDIO_S16SYS,
                             .channels = 2,
                             .samples = samplesPerBlock,
                             .callback = &feed,
                             .userdata = &mixer};
  // The final 0 allows no change of format, so SDL converts where the hardware differs and `feed`
  // can rely on 16-bit stereo.
  if (initialised_) id_ = SDL_OpenAudioDevice(nullptr, SDL_FALSE, &format, nullptr, 0);
  if (id_ == 0) {
    rkLog("NOTICE: Playing without sound.", SDL_GetError());
    return;
  }
  // SDL opens a device paused.
  SDL_PauseAudioDevice(id_, SDL_FALSE);
}

AudioDevice::~AudioDevice() {
  // After this returns, SDL no longer calls `feed`, so the mixer may go.
  if (id_ != 0) SDL_CloseAudioDevice(id_);
  if (initialised_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

}  // namespace marrowick
