/*
 * Builds the levels for the season's competition from fixed tables, one for each of four forms of
 * play. The competition must be set first, since it picks the table and the achievement that opens
 * a level. Each row becomes one level, and its place in the table gives the number, the name and
 * the picture.
 */
#include "season/setup/levels.h"

#include "core/scripting/moddable.h"
#include "core/translate.h"
#include "rules/match/game.h"
#include "season/progress/achievements.h"
#include "season/season.h"

namespace marrowick {
namespace {

// One row of a table, whose numbers stand in this order.
struct Challenge {
  int stamina;
  int draw;
  int shotClock;
};

using LevelTable = std::array<Challenge, highestLevel>;

constexpr LevelTable tournamentLevels{
    {{5, 5, 0}, {6, 5, 0}, {5, 6, 0}, {5, 6, 9}, {5, 6, 8}, {5, 6, 7}}};
constexpr LevelTable playoffLevels{
    {{5, 6, 0}, {6, 6, 0}, {7, 6, 0}, {7, 6, 9}, {7, 6, 8}, {8, 6, 7}}};
constexpr LevelTable seasonLevels{
    {{5, 6, 0}, {6, 6, 0}, {7, 6, 0}, {7, 6, 8}, {6, 7, 7}, {7, 7, 6}}};
constexpr LevelTable fullSeasonLevels{
    {{8, 7, 9}, {9, 7, 8}, {10, 7, 7}, {12, 7, 6}, {15, 7, 5}, {20, 7, 4}}};

// Shares its order with the tables, as createLevels takes row and picture by the same place.
constexpr std::array<const char*, highestLevel> pictures{
    "ballhog", "benchWarmer", "backupPointGuard", "star", "dunk", "mastermind"};

const LevelTable& getLevelTable() {
  // Asked first because playoffs have no league either, and the next test would take them for a
  // tournament.
  if (isPlayoff()) return playoffLevels;
  const Competition& competition = season().competition;
  if (!competition.hasLeague()) return tournamentLevels;
  return competition.isFullSeason() ? fullSeasonLevels : seasonLevels;
}

}  // namespace

std::vector<Level> createLevels() {
  MODDABLE(createLevels);
  std::vector<Level> levels;
  for (const Challenge& challenge : getLevelTable()) {
    // Taken before the push, so it is 0 for the first row, whose ordinal is 1. The fourth
    // tournament row, {5, 6, 9}, becomes level 4 with the picture "star" and a shot clock of 9.
    const Index place = levels.size();
    levels.push_back({.index = place.ordinal(),
                      .name = getLevelName(place.ordinal()).value_or(""),
                      .pic = pictures[place],
                      .stamina = challenge.stamina,
                      .draw = challenge.draw,
                      .shotClock = challenge.shotClock,
                      .initialShotClock = challenge.shotClock});
  }
  return levels;
}

bool isLevelLocked(const Level& level) {
  // Level 1 has none below it and stays open; level 4 asks for a win at level 3 in the same kind.
  return level.index > 1 &&
         !hasAchievement(getAchievementKey(season().competition.index, level.index - 1));
}

std::optional<std::string> getLevelName(int index) {
  MODDABLE(getLevelName, index);
  switch (index) {
    case 1: return tr("Rookie", "player skill level");
    case 2: return tr("Bench player", "player skill level");
    case 3: return tr("Starter", "player skill level");
    case 4: return tr("Star", "player skill level");
    case 5: return tr("Superstar", "player skill level");
    case 6: return tr("Coach", "player skill level");
    default: return std::nullopt;
  }
}

void describe(Fields<Level>& fields) {
  // Starts at 0 because a shot clock of 0 means none.
  const Range setting{0, largestLevelSetting};
  fields.add("index", &Level::index, Range{1, highestLevel});
  fields.add("name", &Level::name);
  fields.add("pic", &Level::pic);
  fields.add("stamina", &Level::stamina, setting);
  fields.add("draw", &Level::draw, setting);
  fields.add("shotClock", &Level::shotClock, setting);
  fields.add("initialShotClock", &Level::initialShotClock, setting);
}

}  // namespace marrowick
