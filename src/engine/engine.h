// The state that all screens share: the window, the player's settings, the overlay layers, and
// the few flags that one screen leaves for another. It lasts until the engine restarts.

#pragma once

#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "core/geometry.h"
#include "engine/screens.h"

namespace marrowick {

/// Input is refused while any of these is set. Each is released by a queued `CodeStep`.
enum class InputLock { play = 1, turnBanner = 2, autoPlay = 3 };

/// When the action that ends a game is shown at normal speed.
enum class Slowdown { whenTight, always, never };

/// While it is on, a tap explains instead of clicking.
enum class Inspection { justStarted = 1, exploring = 2 };

/// The sound that loops on a track.
struct SoundLoop {
  int id = 0;
  std::string file;
};

/// A mod that the mods menu has found.
struct ListedMod {
  std::string name;
  std::string uid;
  bool isSteam = false;
  bool enabled = true;
};

/// A mod that the player may upload.
struct LocalMod {
  std::string name;
  std::string shortDir;
};

/// A row of the controller menu that waits for an input.
struct ControllerRebinding {
  std::string guid;
  std::string action;
  std::function<void(std::string_view text)> setLabel;
  // For scripts alone: the controller's node of the menu, and the row.
  Value parent;
  Value menuitem;
};

struct Engine {
  // The window, in pixels, and the scale that fits the design to it.
  int screenW = 1280;
  int screenH = 720;
  double scale = 1;

  // Mirrors of the stored settings.
  std::string lang = "en";
  int secondsPerMove = 15;
  int animationSpeed04 = 2;
  int autoplaySpeed04 = 8;
  Slowdown slowdown = Slowdown::whenTight;
  double mouseWheelScrollSpeed = 0;
  bool screenshake = true;
  bool autoConfirmOneCard = true;
  bool scrollUsingButtons = true;
  bool leftClickEndTurn = true;
  bool showPlayerPositionInRankings = false;
  bool showPlayerNamesOnCards = false;
  bool showSteamUsername = false;
  ActorId steamUsernameLabel;  ///< In the main menu.

  Screens screens;
  ActorId textInputLayer;
  ActorId tooltipLayer;  ///< Every tooltip lives here, so removing its children clears them all.
  ActorId achievementLayer;
  ActorId loadingLayer;
  ActorId savingLayer;

  // Input.
  bool touchUI = true;
  std::optional<std::string> inputType;  ///< The style of the key hints: "kb", "xbox" and so on.
  std::map<InputLock, bool> lockInput;
  bool ignoreNextTouchUp = false;
  std::optional<Inspection> infoVisible;
  std::optional<ControllerRebinding> configuringController;

  // Sound.
  std::optional<SoundLoop> musicPlayingID;
  std::optional<SoundLoop> crowdLoopID;
  bool hasPlayedSoundThisTurn = false;
  bool blockAssistSFX = false;
  std::string periodOverMusic;

  // The campaign and the menus.
  int saveSlot = 1;
  bool saveSlotsChanged = false;
  bool isTeamEditor = false;
  std::optional<Index> justUnlockedLevel;

  // Mods.
  std::vector<ListedMod> mods;  ///< In the engine's order.
  std::vector<LocalMod> modsLocal;
  int modCurrentZeroBased = 0;  ///< The local mod that is chosen for upload.
  std::set<std::string> modsLoaded;
  /// Those that the loaded campaign was saved with, and that are not loaded now.
  std::vector<std::string> showMissingMods;
  bool isInModdingMenu = false;
  Extras extras;
};

Engine& engine();

/// The game ships with the touch interface. The pointer interface is kept in working order.
bool isTouchUI();

/// How much of the design space the window shows.
Size getVisibleScreenSize(const Engine& engine);

/// Shows the screen whose root is `actor`, and hides all the others.
void setVisibleScreen(Engine& engine, ActorId actor);

void describe(Enumerators<InputLock>& locks);
void describe(Enumerators<Slowdown>& choices);
void describe(Enumerators<Inspection>& stages);
void describe(Fields<SoundLoop>& fields);
void describe(Fields<ListedMod>& fields);
void describe(Fields<LocalMod>& fields);
void describe(Fields<ControllerRebinding>& fields);
void describe(Fields<Engine>& fields);

}  // namespace marrowick
