/*
 * Takes an empty runtime to the main menu. The screen views and the game's data come first, then
 * the leftovers of cut-off saves are cleared and the music is loaded behind a progress bar. Next,
 * `initOnce` applies the settings and builds the screens' roots and the shared layers; only if it
 * succeeds are the main menu and the key handler put in place. Much of the order matters, since
 * later steps use what earlier ones have registered.
 */
#include "app/start_up.h"

#include <fmt/core.h>

#include "app/achievement_banner.h"
#include "app/screen_views.h"
#include "catalogue/catalogue.h"
#include "core/debugger.h"
#include "core/installed.h"
#include "core/scripting/moddable.h"
#include "engine/audio.h"
#include "engine/console.h"
#include "engine/engine.h"
#include "engine/input/controller_database.h"
#include "engine/input/keyboard.h"
#include "engine/scene/actors.h"
#include "engine/scene/display.h"
#include "engine/scene/fonts.h"
#include "engine/services/desktop.h"
#include "engine/settings.h"
#include "match/match_start.h"
#include "menus/main_menu.h"
#include "platform/services/platform_achievements.h"
#include "platform/storage/files.h"
#include "screens/setup/world_screen.h"
#include "season/progress/achievements.h"
#include "season/progress/honours.h"
#include "season/progress/saves.h"
#include "season/rewards/events.h"
#include "season/season.h"
#include "season/teams/teams_file.h"
#include "widgets/menu/menu_actions.h"
#include "widgets/palette.h"
#include "widgets/sounds.h"
#include "widgets/widget_state.h"

namespace marrowick {
namespace {

/// Keeps the console above the on-screen keyboard.
constexpr double consoleOffsetOnSteamDeck = -350;

/// What the game reads or defines before it shows anything.
void loadData() {
  loadWebPages();
  loadFonts();
  loadControllerMappings();
  loadControllerSettings();
  buildCatalogue();
  setAchievementNames();
  achievements().announce = announceAchievement;
  rewardEvents() = createRewardEvents();
  loadTeams();
  season() = createTestSeason();
}

/// A save that was cut short leaves a temporary file beside the one that it was to replace.
void removeStaleTemporaryFiles() {
  // The list has to name each file that is replaced on saving: the fixed ones, one for each slot
  // from 1 to `saveSlotCount`, and one for each achievement. A new kind of saved file needs an
  // entry here to have its leftovers removed.
  std::vector<std::string> names{std::string(Files::settingsFile),
                                 std::string(PlatformAchievements::fileName),
                                 std::string(achievementsFileName), std::string(lastRunFileName),
                                 std::string(customTeamsFileName)};
  for (int slot = 1; slot <= saveSlotCount; ++slot) names.push_back(getSlotFileName(slot));
  for (const auto& [key, entry] : achievements().all) names.push_back(getTrophyFileName(key));
  current<Files>().removeStaleTemporaries(names);
}

void preloadMusic() {
  constexpr std::string_view tracks[] = {music::cardPick, music::season, music::defeat,
                                         music::victory, music::match};
  constexpr std::string_view picture = "loading.png";
  constexpr int steps = 8;
  // The bar starts at 2 of 8, and each of the five tracks adds one, so it stands at 7 of 8 when
  // the music is loaded. A further track would fill it.
  int step = 2;
  rnShowProgressBar(step, steps, picture);
  for (const std::string_view track : tracks) {
    rkPreloadSound(track);
    rnShowProgressBar(++step, steps, picture);
  }
}

// Only the ids are kept, in the engine, for others to build on: the card shots use the tooltip
// layer, and the trailer the achievement layer.
void createOverlayLayers() {
  const ActorId root = rkGetRootID();
  engine().textInputLayer = rkCreateActor(root, "textinput layer");
  engine().tooltipLayer = rkCreateActor(root, "tooltip layer");
  engine().achievementLayer = rkCreateActor(root, "achievements");
  engine().loadingLayer = rkCreateActor(root, "loading");
  engine().savingLayer = rkCreateActor(root, "saving");
}

}  // namespace

void startGame() {
  MODDABLE_AS("main", startGame);
  installScreenViews();
  hookMenuScreen();
  hookMatchScreen();
  loadData();
  removeStaleTemporaryFiles();
  preloadMusic();
  // A failed preparation ends the start here, with no main menu and no key handler.
  if (!initOnce()) return;
  createMainMenu();
  keyboard().keyDown = onKeyDownMenu;
  setInputType(keyboardInputType);
  if (isRunningOnSteamDeck()) rkSetConsoleOffsetY(consoleOffsetOnSteamDeck);
}

bool initOnce() {
  MODDABLE(initOnce);
  rkSetBackgroundColor(palette::menuBackground);
  registerKeywordImages();
  // The platform's name comes from an operation that a mod may replace.
  const std::string platform = rkGetPlatform();
  const auto defaults = platforms().find(platform);
  // An unknown platform throws before any setting is applied, and the message names it.
  if (defaults == platforms().end()) {
    throw ScriptError(fmt::format("initOnce: there is no platform \"{}\"", platform));
  }
  // The defaults go in before the stored settings are loaded; the other way round, they would
  // overwrite what the player chose.
  setPlatformDefaults(engine(), defaults->second);
  loadSettings();
  playMusic(musicCues::startUp);
  if (!prepareCatalogue()) {
    dbg();
    return false;
  }
  loadKeyboardSettings();
  // The roots come before the world screen is created and before the menu's actor is looked up
  // below.
  engine().screens.createRoots();
  createOverlayLayers();
  createOverlays();
  createWorldScreen();
  // Chooses the menu's root while it has no main menu yet; `startGame` creates that once this has
  // answered true.
  setVisibleScreen(engine(), engine().screens[ScreenId::menu].actorID);
  return true;
}

}  // namespace marrowick
