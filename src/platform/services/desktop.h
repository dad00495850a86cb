// The system around the game: what it is called, its environment, and its browser and file manager.

#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace marrowick {

class Desktop {
 public:
  /// Hands an address to the program that the user has chosen for its kind.
  using Launcher = std::function<bool(const std::string& address)>;

  /// Launches through SDL, and never through a shell.
  Desktop();
  explicit Desktop(Launcher launch) : launch_(std::move(launch)) {}

  /// Opens only an https address, and only if `digest` is its `addressDigest`.
  bool openPage(std::string_view address, std::string_view digest) const;
  bool openFolder(const std::filesystem::path& folder) const;

 private:
  Launcher launch_;
};

/// SHA-256, as 64 hexadecimal digits.
std::string addressDigest(std::string_view address);

/// "Windows", "Linux", "Mac" or "Android".
std::string platformName();
std::string engineVersion();
std::optional<std::string> environmentVariable(std::string_view name);
bool isSteamDeckHardware();

}  // namespace marrowick
