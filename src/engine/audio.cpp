/*
 * Starts sound effects and runs the music and crowd loops, shaping loudness with volume key frames
 * set on the clock. `rkPlaySound` passes through `rkPlaySample`, while `fadeInMusic` and
 * `fadeInCrowd` pass through `fadeInLoop`, which uses `setLoopVolume` to dismiss the old loop. The
 * running loops are kept in the engine, one optional per slot, and an empty one means that nothing
 * is playing there for later calls to adjust.
 */
#include "engine/audio.h"

#include "core/scripting/moddable.h"
#include "engine/engine.h"

namespace marrowick {
namespace {

constexpr int usualMaxDuplicates = 5;

/// Samples that would stand out at full volume.
constexpr std::pair<std::string_view, double> volumeTrims[] = {
    {"UI_Click_Tap_Hybrid_Muffled_mono.wav", 80},
    {"ach1.wav", 50},
    {"shuffle5.wav", 30},
    {"shuffle6.wav", 30},
};

/// A cheer breaks out at full volume and then sinks back into the crowd.
void letCheerSubside(StartedSound cheer) {
  constexpr int marginMs = 300;
  constexpr double finalVolume = 20;
  const std::int64_t lengthMs = cheer.length / soundBytesPerMillisecond;
  // The second key frame lies 300 ms before the end, so a sound no longer than that has no room
  // for it. One of 2000 ms is still full at 300 ms and reaches 20 at 1700 ms.
  if (lengthMs <= marginMs) return;
  rnSetSoundVolumeAt(cheer.channel, fullVolume, rnGetTicks() + marginMs);
  rnSetSoundVolumeAt(cheer.channel, finalVolume, rnGetTicks() + lengthMs - marginMs);
}

// Returns a reference into the engine, so assigning or resetting it changes which loop counts as
// running.
std::optional<SoundLoop>& loopIn(LoopSlot slot) {
  return slot == LoopSlot::music ? engine().musicPlayingID : engine().crowdLoopID;
}

void fade(SoundChannel channel, double from, double to, int ms) {
  // The first key frame pins the starting level to this moment, so that the change runs from
  // `from` and not from an earlier key frame.
  rnSetSoundVolumeAt(channel, from, rnGetTicks());
  rnSetSoundVolumeAt(channel, to, rnGetTicks() + ms);
}

}  // namespace

void describe(Enumerators<LoopSlot>& slots) {
  slots.asText();
  slots.add("musicPlayingID", LoopSlot::music);
  slots.add("crowdLoopID", LoopSlot::crowd);
}

std::optional<SoundChannel> rkPlaySample(AudioTrack track, std::string_view file,
                                         std::optional<int> times,
                                         std::optional<int> maxDuplicates) {
  MODDABLE(rkPlaySample, track, file, times, maxDuplicates);
  // No value means that no sound was asked for; `noChannel` below means that one was asked for but
  // got no channel.
  if (file.empty()) return std::nullopt;
  const StartedSound sound = rnPlaySound(track, "sfx/" + std::string(file), times.value_or(1),
                                         maxDuplicates.value_or(usualMaxDuplicates));
  if (sound.channel == noChannel) return noChannel;

  for (const auto& [trimmed, volume] : volumeTrims) {
    if (file == trimmed) rnSetSoundVolumeAt(sound.channel, volume, rnGetTicks());
  }
  if (track == AudioTrack::crowd) letCheerSubside(sound);
  return sound.channel;
}

std::optional<SoundChannel> rkPlaySound(std::string_view file, std::optional<int> times,
                                        std::optional<int> maxDuplicates) {
  MODDABLE(rkPlaySound, file, times, maxDuplicates);
  // Set before the outcome is known, so it also holds when no channel is found.
  engine().hasPlayedSoundThisTurn = true;
  return rkPlaySample(AudioTrack::effects, file, times, maxDuplicates);
}

SoundChannel fadeInLoop(AudioTrack track, LoopSlot slot, std::string_view file, int ms,
                        int fadeOutPreviousMs, std::optional<double> startFrom) {
  MODDABLE(fadeInLoop, track, slot, file, ms, fadeOutPreviousMs, startFrom);
  std::optional<SoundLoop>& loop = loopIn(slot);
  // The running loop keeps its volume and key frames; `ms` and `startFrom` have no effect here.
  if (loop && loop->file == file) return loop->id;
  // Must come before the slot is filled: it fades and clears whatever the slot holds, which would
  // otherwise be the new loop.
  setLoopVolume(slot, fadeOutPreviousMs, 0);

  const SoundChannel channel = rnPlaySound(track, file, Audio::forever, {}).channel;
  // The slot is already empty by now, so a later call with the same file tries again instead of
  // taking it as playing.
  if (channel == noChannel) return noChannel;
  loop = SoundLoop{channel, std::string(file)};
  fade(channel, startFrom.value_or(0), fullVolume, ms);
  return channel;
}

SoundChannel fadeInMusic(std::string_view name, int ms, int fadeOutPreviousMs,
                         std::optional<double> startFrom) {
  MODDABLE(fadeInMusic, name, ms, fadeOutPreviousMs, startFrom);
  return fadeInLoop(AudioTrack::music, LoopSlot::music, std::string(name) + ".mp3", ms,
                    fadeOutPreviousMs, startFrom);
}

SoundChannel fadeInCrowd(std::string_view file, int ms, int fadeOutPreviousMs,
                         std::optional<double> startFrom) {
  MODDABLE(fadeInCrowd, file, ms, fadeOutPreviousMs, startFrom);
  return fadeInLoop(AudioTrack::crowd, LoopSlot::crowd, file, ms, fadeOutPreviousMs, startFrom);
}

void setLoopVolume(LoopSlot slot, int ms, double volume) {
  MODDABLE(setLoopVolume, slot, ms, volume);
  std::optional<SoundLoop>& loop = loopIn(slot);
  if (!loop) return;
  const SoundChannel channel = loop->id;
  // Starts from the volume at this moment, so a loop caught halfway through a fade goes on without
  // a jump.
  fade(channel, rnGetSoundVolumeAt(channel, rnGetTicks()), volume, ms);
  // The slot is freed at once, although the channel sounds on until its fade reaches silence. That
  // lets the next loop take the slot while the old one is still fading.
  if (volume == 0) {
    rnRemoveSoundWhenZeroVolume(channel, true);
    loop.reset();
  }
}

void rkPreloadSound(std::string_view name) {
  MODDABLE(rkPreloadSound, name);
  rnPreloadSound(std::string(name) + ".mp3");
}

}  // namespace marrowick
