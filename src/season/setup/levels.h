// The six levels of difficulty. A level caps what the computer's side grows to, sets the shot
// clock, and decides which cards can be offered.

#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/scripting/described.h"

namespace marrowick {

struct Level {
  int index = 1;  ///< From 1 to `highestLevel`.
  std::string name;
  std::string pic;  ///< In the folder "levels/".
  int stamina = 0;
  int draw = 0;
  /// Plays in a turn; 0 for no shot clock. In `createLevels`, those of the finals; in a campaign,
  /// those of the current fixture.
  int shotClock = 0;
  std::optional<int> initialShotClock;  ///< Those of the finals.
};

/// For the season's competition, from the lowest.
std::vector<Level> createLevels();

/// Until the season's kind of competition has been won at the level below.
bool isLevelLocked(const Level& level);

/// Absent for a number that is no level.
std::optional<std::string> getLevelName(int index);

void describe(Fields<Level>& fields);

}  // namespace marrowick
