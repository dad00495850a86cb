// The lines of a teams file: which of them are teams, and what is wrong with those that cannot be.
// A player who edits the file by hand learns of each such line by its number.

#pragma once

#include <array>

#include "engine/storage/text_files.h"
#include "rules/match/team.h"

namespace marrowick {

/// In the order in which they are written.
inline constexpr std::array<std::string_view, 9> regionCodes{"NA", "NT", "EU", "AS", "LA",
                                                             "AF", "OC", "CN", "33"};

// Where a line holds what.
inline constexpr std::size_t regionField = 0;
inline constexpr std::size_t rankField = 1;
inline constexpr std::size_t nameField = 2;
inline constexpr std::size_t firstPlayerField = 3;
inline constexpr std::size_t firstCardField = firstPlayerField + playersInTeam;

/// The field of the line, or nothing when the line is shorter.
std::string_view fieldOf(const std::vector<std::string>& fields, std::size_t index);

/// Whether the lines switch the file on. Those that say so come last, so a file that was not
/// written to its end is not active.
bool isActive(const CsvRows& rows);

/// The ids of its starting deck that the catalogue lacks.
std::vector<std::string> unknownCards(const Team& team);

struct LineFault {
  int line = 0;  ///< From 1, as an editor shows it.
  std::string fault;
  bool skipped = true;  ///< The line gives no team.
};

struct TeamRows {
  std::vector<TeamPtr> teams;
  std::vector<LineFault> faults;
};

/// A team for each line that holds one, in file order; a line with another region code or too few
/// fields is skipped.
TeamRows readTeamRows(const CsvRows& rows);

/// Logs each fault, and shows the first few on the error line.
void reportLineFaults(std::string_view fileName, const std::vector<LineFault>& faults);

}  // namespace marrowick
