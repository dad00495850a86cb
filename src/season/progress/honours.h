// What a campaign earns: the awards at the end of the league, a sweep, and the champion's trophies.
// The first win of each trophy is kept as a saved campaign, for the trophy room.

#pragma once

#include "season/schedule/fixture.h"
#include "season/teams/stat_categories.h"

namespace marrowick {

/// In this many rankings a player must be near the top to be the most valuable.
inline constexpr int mvpCategories = 5;

/// When the league has ended.
void checkSeasonAchievements();
void checkCoachAchievement();
/// Grants it if the leader of that ranking plays for a human team.
void achieveTopPlayer(Stat stat, std::string_view achievement);

/// When a game of this series has been counted.
void checkSweepAchievement(const Series& series);

/// Answers whether a human team has won these finals, and if so grants all that goes with it.
bool winAchieved(const Series& finalPair);

/// Saves the campaign as `key` + ".storage", unless that file is there and can be read.
void saveIfNotExists(std::string_view key);

/// The saved campaign that goes with the achievement for a competition or a region.
std::string getTrophyFileName(std::string_view achievement);

}  // namespace marrowick
