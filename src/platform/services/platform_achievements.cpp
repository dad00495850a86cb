/*
 * Keeps a set of unlocked keys in memory, filled from a stored file at construction and written
 * back whole whenever it changes. Only declared keys can be unlocked or reported, so declarations
 * have to come first.
 */
#include "platform/services/platform_achievements.h"

#include <utility>

#include "core/log.h"
#include "core/text.h"
#include "platform/storage/stored_file.h"

namespace marrowick {

// The file's body is the unlocked keys, one on each line.

PlatformAchievements::PlatformAchievements(const Files& files) : files_(files) {
  for (std::string& key : splitString(readStoredFile(files_, fileName).body, "\n")) {
    if (!key.empty()) unlocked_.insert(std::move(key));
  }
}

void PlatformAchievements::declare(std::string_view key) {
  declared_.emplace(key);
}

void PlatformAchievements::unlock(std::string_view key) {
  if (declared_.contains(key) && unlocked_.emplace(key).second) save();
}

void PlatformAchievements::lock(std::string_view key) {
  if (unlocked_.erase(std::string(key)) > 0) save();
}

void PlatformAchievements::update() {
  // The request is used up even while no callback is set, so it does not wait for one to be set
  // later.
  if (!std::exchange(queried_, false) || !onUnlocked) return;
  // A copy, since the callback may lock and unlock.
  for (const std::string& key : std::set(unlocked_)) {
    if (declared_.contains(key)) onUnlocked(key);
  }
}

void PlatformAchievements::save() const {
  const std::string keys = join({unlocked_.begin(), unlocked_.end()}, "\n");
  // A failed write is only logged; the key stays changed in memory.
  if (writeStoredFile(files_, fileName, "Achievements", keys, false) != StorageError::none) {
    rkLog("ERROR: Cannot write", fileName);
  }
}

}  // namespace marrowick
