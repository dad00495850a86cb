#include "engine/services/desktop.h"

#include "core/installed.h"
#include "core/scripting/moddable.h"
#include "engine/input/controllers.h"
#include "platform/graphics/window.h"
#include "platform/services/desktop.h"
#include "platform/services/mods.h"
#include "platform/storage/files.h"

namespace marrowick {
namespace {

std::filesystem::path pathOf(GameFolder folder) {
  const Files& files = current<Files>();
  if (folder == GameFolder::assets) return files.path(Directory::data);
  if (folder != GameFolder::mods) return files.path(Directory::user);

  // It is not there until the player first asks for it.
  const std::filesystem::path mods = files.path(Directory::user) / Files::modsFolder;
  std::error_code ignored;
  std::filesystem::create_directory(mods, ignored);
  return mods;
}

bool openOtherWindow(bool minimize, const std::function<bool(const Desktop&)>& open) {
  // The release of a held button would go to the other window, and the button would go on
  // repeating here, opening one window after another.
  rkClearControllerRepeat();
  const bool opened = open(current<Desktop>());
  if (opened && minimize) current<Window>().minimise();
  return opened;
}

}  // namespace

void describe(Enumerators<GameFolder>& folders) {
  folders.add("assets", GameFolder::assets);
  folders.add("settings", GameFolder::settings);
  folders.add("mods", GameFolder::mods);
  folders.add("teams", GameFolder::teams);
}

Flag rkOpenWebsite(std::string_view address, std::string_view digest, Flag minimize) {
  MODDABLE(rkOpenWebsite, address, digest, minimize);
  return openOtherWindow(minimize,
                         [&](const Desktop& desktop) { return desktop.openPage(address, digest); });
}

Flag rkOpenDirectory(GameFolder folder, Flag minimize) {
  MODDABLE(rkOpenDirectory, folder, minimize);
  return openOtherWindow(
      minimize, [&](const Desktop& desktop) { return desktop.openFolder(pathOf(folder)); });
}

std::string rkGetPlatform() {
  MODDABLE(rkGetPlatform);
  return platformName();
}

std::string rkGetVersion() {
  MODDABLE(rkGetVersion);
  return engineVersion();
}

std::optional<std::string> rnGetEnv(std::string_view name) {
  MODDABLE(rnGetEnv, name);
  if (name != "SteamDeck" && name != "SteamAppUser") return std::nullopt;
  return environmentVariable(name);
}

Flag rnIsSteamDeck() {
  MODDABLE(rnIsSteamDeck);
  return isSteamDeckHardware();
}

bool isRunningOnSteamDeck() {
  MODDABLE(isRunningOnSteamDeck);
  return rnIsSteamDeck() || rnGetEnv("SteamDeck") == "1";
}

}  // namespace marrowick
