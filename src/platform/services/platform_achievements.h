// The platform's own record of achievements, which the game mirrors its own to. Here it is a file
// in the user's directory.

#pragma once

#include <functional>
#include <set>
#include <string>
#include <string_view>

namespace marrowick {

class Files;

class PlatformAchievements {
 public:
  static constexpr std::string_view fileName = "achievements.storage";

  explicit PlatformAchievements(const Files& files);

  /// Only a declared key can be unlocked or reported.
  void declare(std::string_view key);
  void unlock(std::string_view key);
  void lock(std::string_view key);

  /// Has the next `update` report every unlocked key to `onUnlocked`.
  void query() { queried_ = true; }
  /// Once a frame.
  void update();

  std::function<void(std::string_view key)> onUnlocked;

 private:
  void save() const;

  const Files& files_;
  std::set<std::string, std::less<>> declared_;
  std::set<std::string, std::less<>> unlocked_;
  bool queried_ = false;
};

}  // namespace marrowick
