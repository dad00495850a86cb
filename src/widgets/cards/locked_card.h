// What stands in for the halftime's bonus card while a team has not earned it: the rule, and how
// the team fares in each statistic.

#pragma once

#include <string>
#include <vector>

#include "core/ids.h"

namespace marrowick {

struct BonusChecklist {
  int topN = 0;                     ///< The place that a player must reach.
  std::vector<std::string> labels;  ///< Of the statistics.
  std::vector<int> places;          ///< Of the team's best player in each.
};

/// Its origin is its centre, as a card's is, and it lies below its siblings.
ActorId createLockedCard(ActorId parent, const BonusChecklist& checklist);

/// The list alone, from the height `ypos` down.
void createChecklist(ActorId card, const BonusChecklist& checklist, double ypos);

}  // namespace marrowick
