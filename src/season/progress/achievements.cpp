/*
 * Records which achievements are won, in memory, in a file and at the platform.
 * setAchievementNames has to run first, because it creates the entries, and loading or marking
 * touches only keys that already exist. After that, achieve and clearAchievement pass a change to
 * the platform, to memory and to the file, while hasAchievement reads the file once before it
 * answers. All of them share the one current Achievements object.
 */
#include "season/progress/achievements.h"

#include <fmt/core.h>

#include "core/installed.h"
#include "core/log.h"
#include "core/scripting/moddable.h"
#include "engine/services/platform_achievements.h"
#include "engine/storage/table_file.h"
#include "season/progress/achievement_texts.h"

namespace marrowick {
namespace {

// The file holds 1 under each key that is won, beside the tutorial's flag.
constexpr std::string_view fileName = achievementsFileName;
constexpr std::string_view fileHeader = "Header";
// Shares the file's keys with the achievements, so no achievement may take this name.
constexpr std::string_view tutorialKey = "hasSeenTutorial";
// Loading compares with exactly this value, so another number would make the wins in existing
// files read as not won.
constexpr int wonMark = 1;

// Null for an unknown key. The pointer leads into the map and stays valid until that entry is
// erased.
AchievementEntry* findEntry(std::string_view key) {
  const auto found = achievements().all.find(key);
  return found == achievements().all.end() ? nullptr : &found->second;
}

void setWon(std::string_view key, bool won) {
  if (AchievementEntry* entry = findEntry(key)) entry->won = won;
}

}  // namespace

Achievements& achievements() {
  return current<Achievements>();
}

EXPOSE(Achievements, achievements());

void setAchievementNames() {
  MODDABLE(setAchievementNames);
  for (const auto& [key, info] : getAchievementInfo()) {
    // Creates the entry if it is missing and then sets only the texts, so `won` survives a restart
    // or a change of language.
    AchievementEntry& entry = achievements().all[key];
    entry.title = info.title;
    entry.text = info.text;
    rkRegisterSteamAchievement(key);
  }
  // Set before the request below, so that no answer can arrive without a listener.
  current<PlatformAchievements>().onUnlocked = onSteamAchievement;
  rkLoadSteamAchievements();
}

void achieve(std::string_view key, bool skipAnimation) {
  MODDABLE(achieve, key, skipAnimation);
  rkLog("Setting achievement:", key);
  if (!findEntry(key)) return rkLog("ERROR: Invalid achievement", key);
  // Asked before setWon, since afterwards every win would look like an old one. `announce` is
  // tested because calling an empty std::function throws.
  if (!hasAchievement(key) && !skipAnimation && achievements().announce) {
    achievements().announce(std::string(key));
  }
  // Done for a key already won as well, which gives the platform another chance to record it.
  rkSetSteamAchievement(key);
  setWon(key, true);
  saveAchievementsFile();
}

bool hasAchievement(std::string_view key) {
  MODDABLE(hasAchievement, key);
  ensureAchievementFileLoaded();
  const AchievementEntry* entry = findEntry(key);
  return entry && entry->won;
}

// Marks the win in memory only, without an announcement; the file receives it at the next save.
void onSteamAchievement(std::string_view key) {
  MODDABLE(onSteamAchievement, key);
  rkLog("STEAM reports achievement completed:", key);
  setWon(key, true);
}

void clearAchievement(std::string_view key) {
  MODDABLE(clearAchievement, key);
  // Read any later, the file would bring the key back.
  ensureAchievementFileLoaded();
  rkClearSteamAchievement(key);
  setWon(key, false);
  saveAchievementsFile();
}

void ensureAchievementFileLoaded() {
  MODDABLE(ensureAchievementFileLoaded);
  if (!achievements().loadedFile) loadAchievementsFile();
}

void loadAchievementsFile() {
  MODDABLE(loadAchievementsFile);
  // Set before the outcome is known, so a missing or unreadable file is tried once and not at
  // every question.
  achievements().loadedFile = true;
  const LoadedTable loaded = storageLoadTable(fileName);
  if (!loaded.ok) return;
  const Table& file = *loaded.table.asTable();
  achievements().hasSeenTutorial = file.get(tutorialKey) == Value(true);
  // Goes through the known entries and not the file's keys, so a key the game does not know is
  // ignored, and is gone after the next save.
  for (auto& [key, entry] : achievements().all) {
    if (file.get(key) == Value(wonMark)) entry.won = true;
  }
}

void saveAchievementsFile() {
  MODDABLE(saveAchievementsFile);
  // The file is rewritten whole from memory. Without this, wins from earlier sessions that had not
  // been read yet would be lost.
  ensureAchievementFileLoaded();
  const auto file = std::make_shared<PlainTable>();
  for (const auto& [key, entry] : achievements().all) {
    if (entry.won) file->set(key, wonMark);
  }
  file->set(tutorialKey, achievements().hasSeenTutorial);
  if (!storageSaveTable(file, fileName, fileHeader)) rkLog("ERROR: cannot write", fileName);
}

// The enum's number becomes part of the stored key, so renumbering CompetitionKind would move old
// wins to other competitions.
std::string getAchievementKey(CompetitionKind competition, int level) {
  MODDABLE(getAchievementKey, competition, level);
  return fmt::format("win{}-{}", static_cast<int>(competition), level);
}

void describe(Fields<AchievementEntry>& fields) {
  fields.add("title", &AchievementEntry::title);
  fields.add("text", &AchievementEntry::text);
  fields.add("won", &AchievementEntry::won);
}

void describe(Fields<Achievements>& fields) {
  fields.add("all", &Achievements::all);
  fields.add("hasSeenTutorial", &Achievements::hasSeenTutorial);
  fields.add("loadedFile", &Achievements::loadedFile);
}

}  // namespace marrowick
