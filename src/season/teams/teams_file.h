// Every team there is, as read from "teams.txt", whose first lines explain the format, or from the
// copy that the team editor writes. Campaigns play with copies of these.

#pragma once

#include "engine/storage/text_files.h"
#include "rules/match/team.h"

namespace marrowick {

/// The user's copy, which the team editor writes.
inline constexpr std::string_view customTeamsFileName = "custom-teams.txt";

// A team's `rank` says which of its region's leagues it is counted for.
inline constexpr int seasonRank = 0;
inline constexpr int fullSeasonRank = 1;
inline constexpr int lowestRank = 2;

/// In the order of the file.
struct Teams : std::vector<TeamPtr> {};

Teams& allTeams();

/// Appends the teams of the user's file if that is active, and else those of the game's. The
/// catalogue must be there.
void loadTeams();

/// Writes the user's file and makes it active, and answers how the writing went. A failure is
/// also shown on the error line.
StorageError saveTeams();

/// Overwrites the user's file with the game's, and reads the teams anew.
void restoreDefaultTeams();

/// From the fields of one line.
TeamPtr array2team(const std::vector<std::string>& fields);

/// The game's language's part of a name such as "Wien(de)Vienne(fr)Vienna".
std::string getTranslatedTeamName(std::string_view name);

// What the player typed, changed so that the file can hold it.
std::string cleanPlayerName(std::string_view typed);
std::string cleanTeamName(std::string_view typed);

/// Copies of the region's teams, each with its `originalFileIndex`.
std::vector<TeamPtr> getEligibleTeams(std::string_view region);

/// How many of a region's teams are written with a rank for its Season, and for its Full Season.
struct TeamCount {
  int shortSeason = 0;
  int fullSeason = 0;
};

TeamCount getTeamCount(std::string_view region);

/// Logs the ids of its starting deck.
void printTeam(const Team& team);

void describe(Fields<TeamCount>& fields);

}  // namespace marrowick
