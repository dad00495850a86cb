// The league table and the rankings of the players, with the halftime bonus that a team earns by
// having a player near the top of every one.

#pragma once

#include <variant>

#include "season/teams/stat_categories.h"

namespace marrowick {

struct StandingsEntry {
  Index idx;
  double pct = 0;  ///< The share of its games that it won.
  std::string name;
  int diff = 0;  ///< Points for, less points against.
};

/// Best first: by `pct`, then `diff`, then the name.
std::vector<StandingsEntry> getTeamsByWinPCT();

struct PlayerRanking {
  Index team;
  Index ply;  ///< Among the team's `players`.
  PlayerStats stats;
};

/// Every player, best first. Of two that are level, a human team's goes first.
std::vector<PlayerRanking> getPlayerRankings(Stat prop);

enum class CellAlign { left = -1, centre = 0, right = 1 };

struct TableCell {
  /// In the column that shows who controls the team, the number of its `TeamControl`.
  std::variant<int, std::string> value;
  CellAlign align = CellAlign::right;
};

using TableRow = std::vector<TableCell>;

/// Appends a row for each player: the place, the team, who controls it, the name, the statistics.
void getTopPlayers(std::vector<TableRow>& rows, Stat prop);

/// The place that a team needs in every ranking for the bonus.
int getBonusCardTopN();

/// Notes each team's best places in its `canHaveBonus`, as they stand before a game.
void markExtraRewards();
bool teamCanHaveBonus(const TeamRef& team);

void describe(Fields<StandingsEntry>& fields);
void describe(Fields<PlayerRanking>& fields);
void describe(Enumerators<CellAlign>& alignments);
void describe(Fields<TableCell>& fields);

}  // namespace marrowick
