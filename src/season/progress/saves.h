// Saved campaigns. A file holds the whole `Season` under a header that a menu can show without
// loading it. It also holds a seed for the generator, so that loading again brings no better luck.

#pragma once

#include <set>

#include "core/outcome.h"
#include "season/season.h"

namespace marrowick {

inline constexpr int saveSlotCount = 4;
inline constexpr int saveVersion = 5;
inline constexpr std::string_view saveFileExtension = ".storage";
inline constexpr std::string_view lastRunFileName = "lastrun.storage";
/// The header of a slot that has been emptied.
inline constexpr std::string_view deletedSaveHeader = "[deleted]";

struct SaveRecord {
  Season season;
  int version = saveVersion;
  std::optional<int> rngSeed;
  std::set<std::string> modsLoaded;
};

/// Slots are numbered from 1.
std::string getSlotFileName(int slot);

/// Three lines: the human teams, the competition and level, the fixture. Absent for an empty slot.
std::optional<std::string> readSlotHeader(int slot);

/// Into the engine's `saveSlot`.
void saveGame();
/// A failure is shown on the error line, and the game goes on.
void saveGameToFile(std::string_view filename);

/// Answers whether the slot is empty now.
bool deleteSave(int slot);

/// Replaces the season, with every deck card made anew from the catalogue, and sets the engine's
/// `showMissingMods`. A load that fails changes nothing.
Outcome loadGame(std::string_view filename);

/// Copies every entry of `src` that is not in `skip` into `dest`, merging the tables that both
/// have.
void overloadValues(const Value& src, const Value& dest,
                    const std::optional<std::set<std::string>>& skip = {});

void describe(Fields<SaveRecord>& fields);

}  // namespace marrowick
