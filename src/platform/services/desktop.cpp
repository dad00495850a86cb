#include "platform/services/desktop.h"

#include <algorithm>
#include <cstdlib>
#include <fstream>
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
  const std::unique_ptr<gchar, void (*)(gpointer)> owner(text, &g_free);
  return text ? text : "";
}

bool launchWithSdl(const std::string& address) {
  if (SDL_OpenURL(address.c_str()) == 0) return true;
  rkLog("ERROR: Cannot open", address, SDL_GetError());
  return false;
}

bool isHttpsAddress(std::string_view address) {
  return address.starts_with("https://") &&
         std::ranges::all_of(address, [](char letter) { return g_ascii_isgraph(letter); });
}

}  // namespace

Desktop::Desktop() : Desktop(&launchWithSdl) {}

bool Desktop::openPage(std::string_view address, std::string_view digest) const {
  if (!isHttpsAddress(address) || toLower(digest) != addressDigest(address)) {
    rkLog("ERROR: Not an https address with its digest:", address);
    return false;
  }
  return launch_(std::string(address));
}

bool Desktop::openFolder(const std::filesystem::path& folder) const {
  std::error_code error;
  return std::filesystem::is_directory(folder, error) &&
         launch_(adopt(g_filename_to_uri(folder.c_str(), nullptr, nullptr)));
}

std::string addressDigest(std::string_view address) {
  const auto* bytes = reinterpret_cast<const guchar*>(address.data());
  return adopt(g_compute_checksum_for_data(G_CHECKSUM_SHA256, bytes, address.size()));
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
  return value ? std::optional<std::string>(value) : std::nullopt;
}

bool isSteamDeckHardware() {
  std::string vendor;
  std::getline(std::ifstream("/sys/devices/virtual/dmi/id/board_vendor"), vendor);
  return vendor == "Valve";
}

}  // namespace marrowick
