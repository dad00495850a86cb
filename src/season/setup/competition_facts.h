// A competition's settings in words, as its card lists them.

#pragma once

#include "season/setup/competitions.h"

namespace marrowick {

enum class CompetitionFact { teams, len, pts, season, rounds };

struct CompetitionCardRow {
  std::string title;
  /// Absent for the line that heads the rounds, whose text is `getEliminationHeader`.
  std::optional<CompetitionFact> key;
  bool isInline = true;             ///< Its title and its value share a line.
  std::vector<std::string> values;  ///< The text for each value of the fact, from 0.
  std::optional<Index> el;          ///< Which of the rounds.
};

/// In the order in which they are shown.
std::vector<CompetitionCardRow> createSeasonSettings();

/// Absent when the row does not apply to the competition, and for the heading line.
std::optional<std::string> getCardRowValue(const CompetitionCardRow& row,
                                           const Competition& competition);

/// "Elimination", or "TOP 4 TEAMS" after a league.
std::string getEliminationHeader(const Competition& competition);

/// By the wins needed: "-", "One game", "Best of 3" and so on.
std::vector<std::string> getBestOfNames();
/// By `LeagueStage`.
std::vector<std::string> getLeagueStageNames();

void describe(Enumerators<CompetitionFact>& facts);
void describe(Fields<CompetitionCardRow>& fields);

}  // namespace marrowick
