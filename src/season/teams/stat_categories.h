// The eight statistics that players are ranked by.

#pragma once

#include "rules/match/team.h"

namespace marrowick {

/// In the order of the table's columns, which is also that of a team's `canHaveBonus`.
enum class Stat { pts3, pts2, pts1, rebounds, assists, blocks, steals, pts };

inline constexpr std::array allStats{Stat::pts3,    Stat::pts2,   Stat::pts1,   Stat::rebounds,
                                     Stat::assists, Stat::blocks, Stat::steals, Stat::pts};

struct StatCategory {
  Stat id = Stat::pts;
  std::string label;
};

std::vector<StatCategory> getStatLabels();

int getStatValue(const PlayerStats& stats, Stat stat);

void describe(Enumerators<Stat>& stats);
void describe(Fields<StatCategory>& fields);

}  // namespace marrowick
