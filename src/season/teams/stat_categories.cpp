/*
 * Gives the player statistics their translated labels, their values and their script names. The
 * labels follow the order of `allStats`, and the check on getStatLabels holds a script's answer to
 * that same order, since columns are matched by position.
 */
#include "season/teams/stat_categories.h"

#include "core/scripting/moddable.h"
#include "core/translate.h"

namespace marrowick {

std::vector<StatCategory> getStatLabels() {
  MODDABLE(getStatLabels);
  return {
      {Stat::pts3, tr("3P", "Statistics: 3 pointers made")},
      {Stat::pts2, tr("2P", "Statistics: 2 pointers made")},
      {Stat::pts1, tr("1P", "Statistics: Free throws made")},
      {Stat::rebounds, tr("REB", "Statistics: Rebounds")},
      {Stat::assists, tr("AST", "Statistics: Assists")},
      {Stat::blocks, tr("BLK", "Statistics: Shots blocked")},
      {Stat::steals, tr("STL", "Statistics: Steals")},
      {Stat::pts, tr("PTS", "Statistics: Total points scored")},
  };
}

// The tables and the bonus checklist give a column to each statistic, in this order.
SCRIPT_ANSWER(getStatLabels, [](const std::vector<StatCategory>& answer) {
  // Only the ids are compared, so an answer may carry other labels. A missing, extra or moved
  // statistic makes the ranges unequal.
  const bool isInOrder = std::ranges::equal(answer, allStats, {}, &StatCategory::id);
  return isInOrder ? std::string()
                   : std::string("expected the eight statistics in their order, from pts3 to pts");
});

int getStatValue(const PlayerStats& stats, Stat stat) {
  switch (stat) {
    case Stat::pts3: return stats.pts3;
    case Stat::pts2: return stats.pts2;
    case Stat::pts1: return stats.pts1;
    case Stat::rebounds: return stats.rebounds;
    case Stat::assists: return stats.assists;
    case Stat::blocks: return stats.blocks;
    case Stat::steals: return stats.steals;
    // Total points leave the switch for the return below, which also gives a result for a value
    // outside the enumeration. With no default case, a compiler can warn when a new statistic is
    // not handled here.
    case Stat::pts: break;
  }
  return stats.pts;
}

void describe(Enumerators<Stat>& stats) {
  stats.add("pts3", Stat::pts3);
  stats.add("pts2", Stat::pts2);
  stats.add("pts1", Stat::pts1);
  stats.add("rebounds", Stat::rebounds);
  stats.add("assists", Stat::assists);
  stats.add("blocks", Stat::blocks);
  stats.add("steals", Stat::steals);
  stats.add("pts", Stat::pts);
  stats.asText();
}

void describe(Fields<StatCategory>& fields) {
  fields.add("id", &StatCategory::id);
  fields.add("label", &StatCategory::label);
}

}  // namespace marrowick
