// Sound effects, and the two loops that cross-fade: the music and the crowd. Volumes run from 0 to
// 100, and times are in milliseconds.

#pragma once

#include "engine/forward.h"
#include "platform/audio/audio.h"
#include "platform/clock.h"

namespace marrowick {

/// The clock that key frames are set on.
FORWARD(rnGetTicks, Clock::ticks);

FORWARD(rnPlaySound, Audio::play);
FORWARD(rnPreloadSound, Audio::preload);
FORWARD(rnSetSoundVolumeAt, Audio::setVolumeAt);
FORWARD(rnGetSoundVolumeAt, Audio::volumeAt);
FORWARD(rnRemoveSoundWhenZeroVolume, Audio::removeWhenSilent);
FORWARD(rnSetTrackVolumeAt, Audio::setMixLevel);
FORWARD(rkSetAudioTrackUserVolume100, Audio::setUserVolume);

/// Plays a file of "sfx/": by default once, and with at most five copies at a time. An empty name
/// stands for a sound that is switched off, and gives nothing.
std::optional<SoundChannel> rkPlaySample(AudioTrack track, std::string_view file,
                                         std::optional<int> times = {},
                                         std::optional<int> maxDuplicates = {});

/// The same on the effects track. It also notes that this turn has had a sound.
std::optional<SoundChannel> rkPlaySound(std::string_view file, std::optional<int> times = {},
                                        std::optional<int> maxDuplicates = {});

/// Where `Engine` keeps a running loop.
enum class LoopSlot { music, crowd };

void describe(Enumerators<LoopSlot>& slots);

/// Fades the slot's loop out and `file` in, from `startFrom` or from silence. When `file` is what
/// already plays, nothing changes.
SoundChannel fadeInLoop(AudioTrack track, LoopSlot slot, std::string_view file, int ms,
                        int fadeOutPreviousMs, std::optional<double> startFrom = {});

/// `name` lacks its ".mp3".
SoundChannel fadeInMusic(std::string_view name, int ms, int fadeOutPreviousMs,
                         std::optional<double> startFrom = {});
SoundChannel fadeInCrowd(std::string_view file, int ms, int fadeOutPreviousMs,
                         std::optional<double> startFrom = {});

/// A volume of 0 ends the loop.
void setLoopVolume(LoopSlot slot, int ms, double volume);

/// `name` lacks its ".mp3".
void rkPreloadSound(std::string_view name);

}  // namespace marrowick
