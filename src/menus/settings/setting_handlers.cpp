/*
 * Applies a settings row's new value at once and stores it under a fixed key. Most choices go
 * through takeChoice, which copies the value to an engine field that the rest of the game can
 * read. The others convert the value first or hand it to an engine call, and then save it
 * themselves. The keys are what stored settings are found by, so renaming one loses the player's
 * earlier choice.
 */
#include "menus/settings/setting_handlers.h"

#include "core/scripting/moddable.h"
#include "engine/audio.h"
#include "engine/engine.h"
#include "engine/scene/actors.h"
#include "engine/scene/display.h"
#include "engine/settings.h"
#include "menus/settings/stored_settings.h"

namespace marrowick {
namespace {

constexpr int slowestWheelSpeed = -500;

/// For a setting that `Engine` mirrors as the row has it.
template <class Choice>
void takeChoice(const MenuItem& row, Choice& mirror, std::string_view key) {
  // The cast turns the row's number into the field's own type, so for a switch 0 becomes false and
  // 1 true. The number itself is what gets saved.
  mirror = static_cast<Choice>(row.value);
  saveSetting(key, row.value);
}

}  // namespace

ValueHandler onMenuAudioTrackVolume(AudioTrack track) {
  MODDABLE(onMenuAudioTrackVolume, track);
  // One handler is made per track and remembers it by value. The moddable hook above is passed
  // when the handler is made, not at each change of volume.
  return [track](const MenuItem& row) {
    rkSetAudioTrackUserVolume100(track, row.value);
    saveSetting(volumeSettingKey(track), row.value);
  };
}

void onMenuAnimationSpeed(const MenuItem& row) {
  MODDABLE(onMenuAnimationSpeed, row);
  takeChoice(row, engine().animationSpeed04, "animationSpeed04");
}

void onMenuAutoplaySpeed(const MenuItem& row) {
  MODDABLE(onMenuAutoplaySpeed, row);
  takeChoice(row, engine().autoplaySpeed04, "autoplaySpeed04");
}

void onMenuSlowdown(const MenuItem& row) {
  MODDABLE(onMenuSlowdown, row);
  takeChoice(row, engine().slowdown, "slowdown");
}

void onMenuAutoConfirmOneCard(const MenuItem& row) {
  MODDABLE(onMenuAutoConfirmOneCard, row);
  takeChoice(row, engine().autoConfirmOneCard, "autoConfirmOneCard");
}

void onMenuShowPlayerPositionInRankings(const MenuItem& row) {
  MODDABLE(onMenuShowPlayerPositionInRankings, row);
  takeChoice(row, engine().showPlayerPositionInRankings, "showPlayerPositionInRankings");
}

void onMenuShowPlayerNamesOnCards(const MenuItem& row) {
  MODDABLE(onMenuShowPlayerNamesOnCards, row);
  takeChoice(row, engine().showPlayerNamesOnCards, "showPlayerNamesOnCards");
}

void onMenuSecondsPerMove(const MenuItem& row) {
  MODDABLE(onMenuSecondsPerMove, row);
  // The engine gets the converted time, but the row's own value is saved, so whoever reads the
  // setting has to convert it again.
  engine().secondsPerMove = settings2spentTimePerCard(row.value);
  saveSetting("secondsPerMove", row.value);
}

void onMenuScrollUsingButtons(const MenuItem& row) {
  MODDABLE(onMenuScrollUsingButtons, row);
  takeChoice(row, engine().scrollUsingButtons, "scrollUsingButtons");
}

void onMenuChangeFPS(const MenuItem& row) {
  MODDABLE(onMenuChangeFPS, row);
  // Any value above 0 shows the counter, while the exact value is saved.
  rkSetShowFPS(row.value > 0);
  saveSetting("showFPS3", row.value);
}

void onMenuChangeScreenshake(const MenuItem& row) {
  MODDABLE(onMenuChangeScreenshake, row);
  takeChoice(row, engine().screenshake, "screenshake");
}

void onMenuWheelSpeed(const MenuItem& row) {
  MODDABLE(onMenuWheelSpeed, row);
  // The row counts up from 0, and the offset turns that into a speed: 0 gives -500, and 400 gives
  // -100. The speed is what is saved, so the offset must be taken off again to find the row's
  // value.
  const int speed = slowestWheelSpeed + row.value;
  engine().mouseWheelScrollSpeed = speed;
  saveSetting("mouseWheelScrollSpeed", speed);
}

void onMenuPointer(const MenuItem& row) {
  MODDABLE(onMenuPointer, row);
  // No engine field mirrors this one: the size goes straight to the cursor.
  rkSetMouseCursorSize(row.value);
  saveSetting("mouseCursorSize", row.value);
}

void onMenuChangeSteamUserVisible(const MenuItem& row) {
  MODDABLE(onMenuChangeSteamUserVisible, row);
  // The key is shorter than the field's name, and the two must not be mixed up when reading the
  // setting back.
  takeChoice(row, engine().showSteamUsername, "showSteamUser");
  // The label may not exist at this moment. The choice is already stored in the engine by then, so
  // it is not lost.
  if (const ActorId label = engine().steamUsernameLabel)
    rkSetVisible(label, engine().showSteamUsername);
}

void onMenuLeftClickEndTurn(const MenuItem& row) {
  MODDABLE(onMenuLeftClickEndTurn, row);
  takeChoice(row, engine().leftClickEndTurn, "leftClickEndTurn");
}

void onMenuLogLevel(const MenuItem& row) {
  MODDABLE(onMenuLogLevel, row);
  // The row's value is used as the level without conversion, so the order of the row's choices has
  // to match the levels.
  rkSetErrorLevel(row.value);
  saveSetting("uiErrorLevel", row.value);
}

}  // namespace marrowick
