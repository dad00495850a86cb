/*
 * Connects the game with the desktop: web pages, folders, platform facts. loadWebPages hands the
 * list of pages to Desktop, which findWebPage searches and openPage is asked to open from. Both
 * kinds of opening pass through openOtherWindow, which deals with the controller and the
 * minimising.
 */
#include "engine/services/desktop.h"

#include <fmt/core.h>

#include "core/installed.h"
#include "core/lists.h"
#include "core/log.h"
#include "core/scripting/moddable.h"
#include "engine/input/controllers.h"
#include "platform/graphics/window.h"
#include "platform/services/desktop.h"
#include "platform/services/mods.h"
#include "platform/storage/files.h"

namespace marrowick {
namespace {

constexpr std::string_view pagesFile = "wrenfold/links.txt";

/// A line of the file that holds a page: "name,address,digest".
std::optional<WebPage> readPage(const std::vector<std::string>& fields, int line) {
  // Blank lines, lines with an empty name and lines that start with '#' are skipped without a
  // report.
  if (fields.empty() || fields.front().empty() || fields.front().starts_with('#')) {
    return std::nullopt;
  }
  // A wrong field count or a malformed digest costs only this line; the pages around it still
  // load.
  if (fields.size() == 3 && isPageDigest(fields[2]))
    return WebPage{fields[0], fields[1], fields[2]};
  reportError(fmt::format(
      "{} line {}: not a name, an address and a digest of 64 hexadecimal digits", pagesFile, line));
  return std::nullopt;
}

std::filesystem::path pathOf(GameFolder folder) {
  const Files& files = current<Files>();
  if (folder == GameFolder::assets) return files.path(Directory::data);
  // Settings and teams both lie in the user's directory itself.
  if (folder != GameFolder::mods) return files.path(Directory::user);

  // It is not there until the player first asks for it.
  const std::filesystem::path mods = files.path(Directory::user) / Files::modsFolder;
  // The overload with an error code does not throw. If the folder cannot be made, the path is
  // returned all the same and the opening has to fail.
  std::error_code ignored;
  std::filesystem::create_directory(mods, ignored);
  return mods;
}

// Returns what open answers. A failed opening leaves the game's window up, whatever minimize says.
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

void loadWebPages() {
  // Straight from the disk: a mod may have replaced the operations that read files for scripts.
  const std::optional<CsvRows> rows = current<Files>().readCsv(Directory::data, pagesFile, ",");
  std::vector<WebPage> pages;
  if (!rows) reportError(fmt::format("{} cannot be read: no web page can be opened", pagesFile));
  // Lines count from 1 for the error messages, hence the - 1 for the row. Without rows the loop
  // does not start.
  for (int line = 1; rows && line <= length(*rows); ++line) {
    if (auto page = readPage((*rows)[line - 1], line)) pages.push_back(std::move(*page));
  }
  // Set even when the file could not be read: the list is then empty and replaces any earlier one.
  current<Desktop>().setPages(std::move(pages));
}

// Returns a copy. Of two pages with the same name, the first in the file is found.
std::optional<WebPage> findWebPage(std::string_view name) {
  for (const WebPage& page : current<Desktop>().pages()) {
    if (page.name == name) return page;
  }
  return std::nullopt;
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
  // Another name gets nullopt without the environment being read.
  if (name != "SteamDeck" && name != "SteamAppUser") return std::nullopt;
  return environmentVariable(name);
}

Flag rnIsSteamDeck() {
  MODDABLE(rnIsSteamDeck);
  return isSteamDeckHardware();
}

bool isRunningOnSteamDeck() {
  MODDABLE(isRunningOnSteamDeck);
  // Either sign is enough. An unset variable compares unequal to "1", so it needs no check of its
  // own.
  return rnIsSteamDeck() || rnGetEnv("SteamDeck") == "1";
}

}  // namespace marrowick
