/*
 * Hands out the installed Engine and publishes its state to scripts. engine() looks the object up
 * on each call and isTouchUI reads through it, while getVisibleScreenSize works on whichever
 * engine it is given. The describe overloads pair script names with members and enumerators; they
 * keep no values themselves, so a change made by a script lands in the same object that the C++
 * code reads.
 */
#include "engine/engine.h"

#include "core/installed.h"
#include "core/scripting/moddable.h"
#include "engine/settings.h"

namespace marrowick {

EXPOSE(Engine, engine());

// Assumes that an Engine is installed; rnGetDebugFlag, which can run without one, asks
// currentIfAny instead.
Engine& engine() {
  return current<Engine>();
}

bool isTouchUI() {
  MODDABLE(isTouchUI);
  return engine().touchUI;
}

// Divides window pixels by the scale, so 1280 by 720 at scale 2 shows 640 by 360 units of the
// design. The scale must not be zero.
Size getVisibleScreenSize(const Engine& engine) {
  // The full name is spelled out because scripts know this free function as an operation of
  // Engine; describe(Fields<Engine>&) lists it under the same name.
  MODDABLE_AS("Engine::getVisibleScreenSize", getVisibleScreenSize, engine);
  return {engine.screenW / engine.scale, engine.screenH / engine.scale};
}

// These strings are what scripts see, so a new lock needs an entry here as well as in the enum.
void describe(Enumerators<InputLock>& locks) {
  locks.add("play", InputLock::play);
  locks.add("turnBanner", InputLock::turnBanner);
  locks.add("autoPlay", InputLock::autoPlay);
}

void describe(Enumerators<Slowdown>& choices) {
  choices.add("whenTight", Slowdown::whenTight);
  choices.add("always", Slowdown::always);
  choices.add("never", Slowdown::never);
}

void describe(Enumerators<Inspection>& stages) {
  stages.add("justStarted", Inspection::justStarted);
  stages.add("exploring", Inspection::exploring);
}

void describe(Fields<SoundLoop>& fields) {
  fields.add("id", &SoundLoop::id);
  fields.add("file", &SoundLoop::file);
}

void describe(Fields<ListedMod>& fields) {
  fields.add("name", &ListedMod::name);
  fields.add("uid", &ListedMod::uid);
  fields.add("isSteam", &ListedMod::isSteam);
  fields.addFlag("enabled", &ListedMod::enabled);
}

void describe(Fields<LocalMod>& fields) {
  fields.add("name", &LocalMod::name);
  fields.add("shortDir", &LocalMod::shortDir);
}

// Scripts may change the first three members, while the two nodes can be read but not replaced.
void describe(Fields<ControllerRebinding>& fields) {
  fields.add("guid", &ControllerRebinding::guid);
  fields.add("action", &ControllerRebinding::action);
  fields.add("setLabel", &ControllerRebinding::setLabel);
  fields.addReadOnly("parent", &ControllerRebinding::parent);
  fields.addReadOnly("menuitem", &ControllerRebinding::menuitem);
}

// A member added to Engine needs its own line here before scripts can reach it by name. Changing a
// string breaks the scripts that use it, even when the C++ member keeps its name.
void describe(Fields<Engine>& fields) {
  fields.add("screenW", &Engine::screenW);
  fields.add("screenH", &Engine::screenH);
  fields.add("scale", &Engine::scale);
  fields.add("lang", &Engine::lang);
  // An hour, far beyond any choice of the settings; a play never gives time back.
  constexpr int longestMove = 3600;
  fields.add("secondsPerMove", &Engine::secondsPerMove, Range{0, longestMove});
  fields.add("animationSpeed04", &Engine::animationSpeed04);
  fields.add("autoplaySpeed04", &Engine::autoplaySpeed04);
  fields.add("slowdown", &Engine::slowdown);
  fields.add("mouseWheelScrollSpeed", &Engine::mouseWheelScrollSpeed);
  fields.addFlag("screenshake", &Engine::screenshake);
  fields.addFlag("autoConfirmOneCard", &Engine::autoConfirmOneCard);
  fields.addFlag("scrollUsingButtons", &Engine::scrollUsingButtons);
  fields.addFlag("leftClickEndTurn", &Engine::leftClickEndTurn);
  fields.addFlag("showPlayerPositionInRankings", &Engine::showPlayerPositionInRankings);
  fields.addFlag("showPlayerNamesOnCards", &Engine::showPlayerNamesOnCards);
  fields.addFlag("showSteamUsername", &Engine::showSteamUsername);
  fields.add("steamUsernameLabel", &Engine::steamUsernameLabel);
  // Read-only, so a script cannot swap the whole set of screens for another.
  fields.addReadOnly("screens", &Engine::screens);
  fields.add("textInputLayer", &Engine::textInputLayer);
  fields.add("tooltipLayer", &Engine::tooltipLayer);
  fields.add("achievementLayer", &Engine::achievementLayer);
  fields.add("loadingLayer", &Engine::loadingLayer);
  fields.add("savingLayer", &Engine::savingLayer);
  fields.add("inputType", &Engine::inputType);
  fields.add("lockInput", &Engine::lockInput);
  fields.add("ignoreNextTouchUp", &Engine::ignoreNextTouchUp);
  fields.add("infoVisible", &Engine::infoVisible);
  fields.add("configuringController", &Engine::configuringController);
  fields.add("musicPlayingID", &Engine::musicPlayingID);
  fields.add("crowdLoopID", &Engine::crowdLoopID);
  fields.add("hasPlayedSoundThisTurn", &Engine::hasPlayedSoundThisTurn);
  fields.add("blockAssistSFX", &Engine::blockAssistSFX);
  fields.add("periodOverMusic", &Engine::periodOverMusic);
  fields.add("saveSlot", &Engine::saveSlot);
  fields.add("saveSlotsChanged", &Engine::saveSlotsChanged);
  fields.add("isTeamEditor", &Engine::isTeamEditor);
  fields.add("justUnlockedLevel", &Engine::justUnlockedLevel);
  fields.add("mods", &Engine::mods);
  fields.add("modsLocal", &Engine::modsLocal);
  fields.add("modCurrentZeroBased", &Engine::modCurrentZeroBased);
  fields.add("modsLoaded", &Engine::modsLoaded);
  fields.add("showMissingMods", &Engine::showMissingMods);
  fields.add("isInModdingMenu", &Engine::isInModdingMenu);
  addOperation<"Engine::setPlatformDefaults", &setPlatformDefaults>(fields);
  addOperation<"Engine::getVisibleScreenSize", &getVisibleScreenSize>(fields);
  addOperation<"Engine::setVisibleScreen", &setVisibleScreen>(fields);
  // Names not listed above are kept in extras, so scripts can attach values of their own to the
  // engine.
  fields.allowExtras(&Engine::extras);
}

}  // namespace marrowick
