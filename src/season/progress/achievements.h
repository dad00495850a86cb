// The fifty achievements. They are won for good: kept in a file of the user's, and mirrored to the
// platform. Some open competitions and levels. The same file remembers the tutorial.

#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "season/setup/competitions.h"

namespace marrowick {

inline constexpr std::string_view achievementsFileName = "cloud.storage";

struct AchievementEntry {
  std::string title;
  std::string text;
  bool won = false;
};

using AchievementEntries = std::map<std::string, AchievementEntry, std::less<>>;

/// They outlast a restart, so that nothing is lost when the file cannot be written.
struct Achievements {
  AchievementEntries all;
  bool hasSeenTutorial = false;
  bool loadedFile = false;  ///< Reading it has been tried.

  /// Queues the sound and the banner for one that has just been won. The application sets it.
  std::function<void(const std::string& key)> announce;
};

Achievements& achievements();

/// For every start and restart: puts the texts into the current language,
/// declares the keys to the platform and asks which are won, for `onSteamAchievement` to hear.
void setAchievementNames();

void achieve(std::string_view key, bool skipAnimation = false);
bool hasAchievement(std::string_view key);

/// The platform reports one as won.
void onSteamAchievement(std::string_view key);

/// For the console.
void clearAchievement(std::string_view key);

void ensureAchievementFileLoaded();
/// Only ever adds to those that are won.
void loadAchievementsFile();
void saveAchievementsFile();

/// For winning that kind of competition at that level: "win3-6".
std::string getAchievementKey(CompetitionKind competition, int level);

void describe(Fields<AchievementEntry>& fields);
void describe(Fields<Achievements>& fields);

}  // namespace marrowick
