// The system around the game: what it is called, its environment, and its browser and file manager.

#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace marrowick {

/// A page of the game's own. Its digest is a token of 64 hexadecimal digits that was drawn at
/// random, so that nobody can make one up for an address of their choice.
struct WebPage {
  std::string name;
  std::string address;
  std::string digest;
};

class Desktop {
 public:
  /// Hands an address to the program that the user has chosen for its kind.
  using Launcher = std::function<bool(const std::string& address)>;

  /// Launches through SDL, and never through a shell.
  Desktop();
  explicit Desktop(Launcher launch) : launch_(std::move(launch)) {}

  /// The only pages that `openPage` opens: those of the game's data, which no script can change.
  void setPages(std::vector<WebPage> pages) { pages_ = std::move(pages); }
  const std::vector<WebPage>& pages() const { return pages_; }

  /// Opens an https address of `pages`, and only with its own digest.
  bool openPage(std::string_view address, std::string_view digest) const;
  bool openFolder(const std::filesystem::path& folder) const;

 private:
  Launcher launch_;
  std::vector<WebPage> pages_;
};

/// Whether it has the form of a page's digest: 64 hexadecimal digits.
bool isPageDigest(std::string_view digest);

/// "Windows", "Linux", "Mac" or "Android".
std::string platformName();
std::string engineVersion();
std::optional<std::string> environmentVariable(std::string_view name);
bool isSteamDeckHardware();

}  // namespace marrowick
