/*
 * Keeps a voice for each channel and adds them up into blocks of 16-bit samples. `mix` lets each
 * voice decode into the output block itself, as scratch space, and adds it to `sums_`. Only at the
 * end is the block overwritten with the clipped sums.
 */
#include "platform/audio/mixer.h"

#include <algorithm>
#include <limits>

namespace marrowick {
namespace {

// Two voices at 30000 add up to 60000, which becomes 32767 instead of wrapping round to a negative
// value.
std::int16_t clipped(double value) {
  using Limits = std::numeric_limits<std::int16_t>;
  return static_cast<std::int16_t>(std::clamp<double>(value, Limits::min(), Limits::max()));
}

}  // namespace

void Mixer::start(int channel, std::unique_ptr<Decoder> decoder, int times, double gain) {
  const std::scoped_lock lock(mutex_);
  voices_[channel] = {.decoder = std::move(decoder),
                      .endless = times <= 0,
                      .repeatsLeft = std::max(times, 1) - 1,
                      .gain = gain,
                      .wantedGain = gain};
}

void Mixer::setGain(int channel, double gain) {
  const std::scoped_lock lock(mutex_);
  if (const auto found = voices_.find(channel); found != voices_.end()) {
    found->second.wantedGain = gain;
  }
}

void Mixer::remove(int channel) {
  const std::scoped_lock lock(mutex_);
  voices_.erase(channel);
}

void Mixer::mix(std::span<StereoSample> block) {
  const std::scoped_lock lock(mutex_);
  sums_.assign(block.size(), {});
  for (auto& [channel, voice] : voices_) add(voice, block);
  std::ranges::transform(sums_, block.begin(), [](Sum sum) {
    return StereoSample{clipped(sum.left), clipped(sum.right)};
  });
}

void Mixer::add(Voice& voice, std::span<StereoSample> scratch) {
  const std::size_t count = voice.read(scratch);
  // Spreads the change over the whole block, even if the voice ends within it.
  const double step = (voice.wantedGain - voice.gain) / scratch.size();
  for (std::size_t index = 0; index < count; ++index) {
    const double gain = voice.gain + step * index;
    sums_[index].left += scratch[index].left * gain;
    sums_[index].right += scratch[index].right * gain;
  }
  voice.gain = voice.wantedGain;
}

std::size_t Mixer::Voice::read(std::span<StereoSample> samples) {
  std::size_t count = decoder->read(samples);
  // Fills the rest of the block from the start of the sound, so that a repeat leaves no gap.
  // Without the break, an endless voice that yields nothing would loop here forever with the lock
  // held.
  while (count < samples.size() && (endless || repeatsLeft > 0)) {
    if (!endless) --repeatsLeft;
    decoder->rewind();
    const std::size_t more = decoder->read(samples.subspan(count));
    if (more == 0) break;  // A damaged file.
    count += more;
  }
  return count;
}

}  // namespace marrowick
