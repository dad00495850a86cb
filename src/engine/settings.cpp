/*
 * Fills the engine's copies of the player's settings and sets the volumes of the audio tracks.
 * `loadSettings` does both inside one `storageSettings` call, so that the keys are looked up in
 * the settings' root. Most fallbacks are the values that `Engine` already holds. A platform's
 * wheel speed therefore has to be copied in by `setPlatformDefaults` before the load; afterwards
 * it would overwrite the player's choice.
 */
#include "engine/settings.h"

#include <algorithm>

#include "core/lists.h"
#include "core/scripting/moddable.h"
#include "engine/audio.h"
#include "engine/engine.h"
#include "engine/storage/storage.h"

namespace marrowick {
namespace {

constexpr double musicMixLevel = 40;
constexpr double crowdMixLevel = 20;

constexpr std::pair<std::string_view, bool Engine::*> switches[] = {
    {"autoConfirmOneCard", &Engine::autoConfirmOneCard},
    {"showSteamUser", &Engine::showSteamUsername},
    {"screenshake", &Engine::screenshake},
    {"leftClickEndTurn", &Engine::leftClickEndTurn},
    {"showPlayerPositionInRankings", &Engine::showPlayerPositionInRankings},
    {"showPlayerNamesOnCards", &Engine::showPlayerNamesOnCards},
    {"scrollUsingButtons", &Engine::scrollUsingButtons},
};

/// One of the choices from 0 to `last`.
template <class Choice>
Choice storedChoice(std::string_view key, Choice fallback, Choice last) {
  // Read as a double and clamped before the cast, because a number too large for an `int` has no
  // defined conversion. With `last` at 8, a stored 12 gives 8 and a stored 2.7 gives 2.
  const double stored = rkStoredNumber(key, static_cast<int>(fallback));
  return static_cast<Choice>(
      static_cast<int>(std::clamp<double>(stored, 0, static_cast<int>(last))));
}

void readMirrors(Engine& state) {
  state.mouseWheelScrollSpeed =
      rkStoredNumber("mouseWheelScrollSpeed", state.mouseWheelScrollSpeed);
  state.animationSpeed04 =
      storedChoice("animationSpeed04", state.animationSpeed04, fastestAnimationSpeed);
  state.autoplaySpeed04 =
      storedChoice("autoplaySpeed04", state.autoplaySpeed04, fastestAnimationSpeed);
  state.slowdown = storedChoice("slowdown", state.slowdown, Slowdown::never);
  // The stored number is an index into the choices, while the engine holds seconds, so the
  // fallback is a constant index and not the engine's value: 3 gives 15 seconds.
  state.secondsPerMove = settings2spentTimePerCard(storedChoice(
      "secondsPerMove", defaultSecondsPerMoveChoice, length(secondsPerMoveChoices) - 1));
  // As a choice, true counts as 1: a stored number from 1 up switches on, and one below 1 switches
  // off.
  for (const auto& [key, member] : switches) state.*member = storedChoice(key, state.*member, true);
}

void setAudioLevels() {
  for (const AudioTrack track : {AudioTrack::music, AudioTrack::effects, AudioTrack::crowd}) {
    rkSetAudioTrackUserVolume100(
        track, storedChoice(volumeSettingKey(track), defaultVolume, static_cast<int>(fullVolume)));
  }
  rnSetTrackVolumeAt(AudioTrack::music, musicMixLevel);
  rnSetTrackVolumeAt(AudioTrack::crowd, crowdMixLevel);
}

}  // namespace

EXPOSE(Platforms, platforms());

const std::map<std::string, PlatformDefaults>& platforms() {
  static const std::map<std::string, PlatformDefaults> defaults{
      {"Windows", {200}}, {"Linux", {230}}, {"Mac", {50}}, {"NSwitch", {50}}, {"Android", {10}}};
  return defaults;
}

void setPlatformDefaults(Engine& engine, const PlatformDefaults& defaults) {
  MODDABLE_AS("Engine::setPlatformDefaults", setPlatformDefaults, engine, defaults);
  engine.mouseWheelScrollSpeed = defaults.mouseWheelScrollSpeed;
}

int settings2spentTimePerCard(int index) {
  MODDABLE(settings2spentTimePerCard, index);
  return secondsPerMoveChoices[std::clamp(index, 0, length(secondsPerMoveChoices) - 1)];
}

std::string volumeSettingKey(AudioTrack track) {
  // The key contains the enumerator's number, so renumbering `AudioTrack` would mix up the volumes
  // already stored.
  return "audioTrackVolume" + std::to_string(static_cast<int>(track));
}

void loadSettings() {
  storageSettings([] {
    readMirrors(engine());
    setAudioLevels();
  });
}

void describe(Fields<PlatformDefaults>& fields) {
  fields.add("mouseWheelScrollSpeed", &PlatformDefaults::mouseWheelScrollSpeed);
}

}  // namespace marrowick
