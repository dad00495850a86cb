/*
 * Keeps a record of each started sound and brings the mixer into line with it once a frame. `play`
 * finds the file, checks that there is room and records the sound with an open decoder, but
 * nothing reaches the mixer until `update` runs. There the decoder is handed over, gains are
 * worked out for the current tick, and sounds that are long over are dropped. Files stay loaded by
 * name, failures included.
 */
#include "platform/audio/audio.h"

#include <algorithm>
#include <limits>

#include "core/installed.h"
#include "core/lists.h"
#include "core/log.h"
#include "core/scripting/fields.h"
#include "platform/audio/audio_device.h"
#include "platform/audio/mixer.h"
#include "platform/clock.h"
#include "platform/storage/files.h"

namespace marrowick {
namespace {

constexpr int maxSoundsAtOnce = 64;
constexpr std::int64_t never = std::numeric_limits<std::int64_t>::max();
/// The device runs a little behind the clock, so a sound stays in the mixer past its end.
constexpr std::int64_t lingerMs = 1000;

// Durations are worked out from bytes, so the two must agree: 48000 samples of 4 bytes are 192000
// bytes a second, or 192 a millisecond.
static_assert(soundBytesPerMillisecond * 1000 == sampleRate * sizeof(StereoSample));

std::int64_t now() {
  return current<Clock>().ticks();
}

}  // namespace

void describe(Enumerators<AudioTrack>& tracks) {
  tracks.add("music", AudioTrack::music);
  tracks.add("effects", AudioTrack::effects);
  tracks.add("crowd", AudioTrack::crowd);
}

void describe(Fields<StartedSound>& fields) {
  fields.spread();
  fields.add("channel", &StartedSound::channel);
  fields.add("length", &StartedSound::length);
}

Audio::Audio(const Files& files, Output output)
    : files_(files),
      mixer_(std::make_unique<Mixer>()),
      device_(output == Output::device ? std::make_unique<AudioDevice>(*mixer_) : nullptr) {}

// Defined here, where the types behind the pointers are complete. Members are destroyed in reverse
// order, so the device stops before the mixer that it reads from goes.
Audio::~Audio() = default;

StartedSound Audio::play(AudioTrack track, std::string_view name, int times,
                         std::optional<int> maxDuplicates) {
  if (onPlay) onPlay(track, name);
  const SoundFile* file = load(name);
  if (!file || !hasRoomFor(name, maxDuplicates)) return {};

  const std::int64_t bytes = file->sampleCount() * std::int64_t{sizeof(StereoSample)};
  // 96000 samples are 384000 bytes and last 2000 ms, so three times end after 6000 ms.
  const std::int64_t duration = bytes / soundBytesPerMillisecond * times;
  sounds_.emplace(nextChannel_, Sound{.name = std::string(name),
                                      .track = track,
                                      .times = times,
                                      .endTick = times <= forever ? never : now() + duration,
                                      .envelope = Envelope(now()),
                                      .unstarted = file->open()});
  // The channel number moves on only when a sound starts. The length is that of one pass, whatever
  // `times` is.
  return {nextChannel_++, bytes};
}

void Audio::preload(std::string_view name) {
  load(name);
}

void Audio::setVolumeAt(SoundChannel channel, double volume, std::int64_t tick) {
  if (sounds_.contains(channel)) sounds_.at(channel).envelope.set(tick, volume);
}

double Audio::volumeAt(SoundChannel channel, std::int64_t tick) const {
  return sounds_.contains(channel) ? sounds_.at(channel).envelope.at(tick) : 0;
}

void Audio::removeWhenSilent(SoundChannel channel, bool remove) {
  if (sounds_.contains(channel)) sounds_.at(channel).removeWhenSilent = remove;
}

void Audio::setMixLevel(AudioTrack track, double level) {
  tracks_.at(static_cast<int>(track)).mix = std::clamp(level, 0.0, fullVolume);
}

void Audio::setUserVolume(AudioTrack track, double volume) {
  tracks_.at(static_cast<int>(track)).user = std::clamp(volume, 0.0, fullVolume);
}

void Audio::update() {
  for (auto& [channel, sound] : sounds_) {
    // Setting 0 drops later key frames, so the sound cannot swell up again while it waits to be
    // removed. The minimum keeps an end that came earlier, and gives an endless sound its end.
    if (sound.removeWhenSilent && sound.envelope.at(now()) == 0) {
      sound.envelope.set(now(), 0);
      sound.endTick = std::min(sound.endTick, now());
    }
    // Moving the decoder out leaves this null, so later frames only update the gain.
    if (sound.unstarted) {
      mixer_->start(channel, std::move(sound.unstarted), sound.times, gainOf(sound));
    } else {
      mixer_->setGain(channel, gainOf(sound));
    }
  }
  std::erase_if(sounds_, [this](const auto& entry) {
    // A sound that ended at tick 5000 goes at the first update after tick 6000.
    const bool over = entry.second.endTick < now() - lingerMs;
    if (over) mixer_->remove(entry.first);
    return over;
  });
}

std::vector<std::string> Audio::playing() const {
  std::vector<std::string> names;
  for (const auto& [channel, sound] : sounds_) {
    // Sounds that merely linger in the mixer are left out, so they take up no room in
    // `hasRoomFor`.
    if (now() < sound.endTick) names.push_back(sound.name);
  }
  return names;
}

const SoundFile* Audio::load(std::string_view name) {
  // Only a new name is looked for on the disk. A failure stays as null, so it is logged once and
  // not tried again.
  const auto [entry, isNew] = loaded_.try_emplace(std::string(name));
  if (isNew) {
    const auto path = files_.find(Directory::data, "audio/" + entry->first);
    if (path) entry->second = SoundFile::inspect(*path);
    if (!entry->second) rkLog("ERROR: Cannot load sound", name);
  }
  return entry->second.get();
}

double Audio::gainOf(const Sound& sound) const {
  const Levels& levels = tracks_.at(static_cast<int>(sound.track));
  // A sound at 50 on a track mixed at 80, with the player's volume at 100, gets 0.5 * 0.8 * 1 =
  // 0.4.
  return (sound.envelope.at(now()) / fullVolume) * (levels.mix / fullVolume) *
         (levels.user / fullVolume);
}

bool Audio::hasRoomFor(std::string_view name, std::optional<int> maxDuplicates) const {
  const std::vector<std::string> names = playing();
  // Without `maxDuplicates` only the total limit counts. With 2, a third copy is refused.
  return length(names) < maxSoundsAtOnce &&
         std::ranges::count(names, name) < maxDuplicates.value_or(maxSoundsAtOnce);
}

}  // namespace marrowick
