// Takes the player's stored settings into `Engine` at start-up. A missing one has its default, and
// one outside its range is taken to the nearer end; nothing is written back.

#pragma once

#include <array>
#include <map>
#include <string>

#include "core/scripting/described.h"
#include "platform/audio/audio.h"

namespace marrowick {

/// The choices for the time that a played card takes off the game clock.
inline constexpr std::array secondsPerMoveChoices{6, 10, 12, 15, 20};
inline constexpr int defaultSecondsPerMoveChoice = 3;
inline constexpr int fastestAnimationSpeed = 8;
inline constexpr int defaultVolume = 70;

struct Engine;

struct PlatformDefaults {
  double mouseWheelScrollSpeed = 0;
};

/// By the name that `rkGetPlatform` gives.
const std::map<std::string, PlatformDefaults>& platforms();
/// Copies the defaults of a platform into the engine.
void setPlatformDefaults(Engine& engine, const PlatformDefaults& defaults);

int settings2spentTimePerCard(int index);

/// The key of the volume that the player has chosen for a track.
std::string volumeSettingKey(AudioTrack track);

/// Reads the settings that `Engine` mirrors, but for the language, and sets the tracks' levels.
void loadSettings();

void describe(Fields<PlatformDefaults>& fields);

}  // namespace marrowick
