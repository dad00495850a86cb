/*
 * Asks the system about itself and hands it pages and folders to open. Both ways of opening end in
 * `launch_`, which is SDL unless the constructor was given another launcher. A page gets there
 * only after its address and digest were matched against `pages_`, so setPages has to come before
 * openPage.
 */
#include "platform/services/desktop.h"

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <memory>

#include <SDL_error.h>
#include <SDL_misc.h>
#include <SDL_platform.h>
#include <glib.h>

#include "core/log.h"
#include "core/text.h"

namespace marrowick {
namespace {

/// Takes over a text that GLib made.
std::string adopt(gchar* text) {
  // Frees the text on return, after it was copied into the string. Null becomes an empty string.
  const std::unique_ptr<gchar, void (*)(gpointer)> owner(text, &g_free);
  return text ? text : "";
}

bool launchWithSdl(const std::string& address) {
  if (SDL_OpenURL(address.c_str()) == 0) return true;
  rkLog("ERROR: Cannot open", address, SDL_GetError());
  return false;
}

// ASCII letters, digits and punctuation; spaces, control characters and bytes beyond ASCII do not
// count, whatever the locale.
bool isVisible(char letter) {
  return g_ascii_isgraph(letter);
}

bool isHttpsAddress(std::string_view address) {
  // The scheme must be in lower case.
  return address.starts_with("https://") && std::ranges::all_of(address, isVisible);
}

/// What the log may show of an address that a script made up.
std::string loggable(std::string_view address) {
  constexpr std::size_t longest = 200;
  std::string shown(address.substr(0, longest));
  // Line breaks become question marks too, so an address stays on one line of the log.
  std::ranges::replace_if(shown, std::not_fn(isVisible), '?');
  return shown;
}

}  // namespace

Desktop::Desktop() : Desktop(&launchWithSdl) {}

bool Desktop::openPage(std::string_view address, std::string_view digest) const {
  // A page whose own digest is malformed cannot be opened; otherwise an empty digest would match
  // an empty one. Upper and lower case digits are equal.
  const bool known = std::ranges::any_of(pages_, [&](const WebPage& page) {
    return page.address == address && isPageDigest(page.digest) &&
           toLower(page.digest) == toLower(digest);
  });
  if (!known || !isHttpsAddress(address)) {
    rkLog("ERROR: Not one of the game's pages, or not with its digest:", loggable(address));
    return false;
  }
  return launch_(std::string(address));
}

bool Desktop::openFolder(const std::filesystem::path& folder) const {
  std::error_code error;
  // With an error code, a missing or unreadable folder gives false and does not throw.
  return std::filesystem::is_directory(folder, error) &&
         launch_(adopt(g_filename_to_uri(folder.c_str(), nullptr, nullptr)));
}

bool isPageDigest(std::string_view digest) {
  constexpr std::size_t digits = 64;
  return digest.size() == digits &&
         std::ranges::all_of(digest, [](char digit) { return g_ascii_isxdigit(digit); });
}

std::string platformName() {
  const std::string name = SDL_GetPlatform();
  return name == "Mac OS X" ? "Mac" : name;
}

std::string engineVersion() {
  return MARROWICK_VERSION;
}

std::optional<std::string> environmentVariable(std::string_view name) {
  const char* value = std::getenv(std::string(name).c_str());
  // A variable that is set but empty gives an empty string, not nullopt.
  return value ? std::optional<std::string>(value) : std::nullopt;
}

bool isSteamDeckHardware() {
  std::string vendor;
  // If the file cannot be read, `vendor` stays empty and the answer is no.
  std::getline(std::ifstream("/sys/devices/virtual/dmi/id/board_vendor"), vendor);
  return vendor == "Valve";
}

}  // namespace marrowick
