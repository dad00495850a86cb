// Picks the random cards that teams are offered, and that the computer's decks grow by. The same
// seed and the same decks give the same picks.

#pragma once

#include "rules/match/game.h"

namespace marrowick {

struct RewardRequest {
  int count = 1;
  int tierMin = 1;
  int tierMax = 1;     ///< Widens, up to 7, when nothing fits.
  bool human = false;  ///< A human is never offered the same card twice in one pile.
  /// The cards unlocked at this difficulty can be picked. A full season unlocks them all.
  int level = highestLevel;
};

/// Appends clones of catalogue cards that suit the request and the team's deck: fewer than asked
/// for when too few do.
void addRewards(Pile& pile, const RewardRequest& request, Drop dropScope, const TeamRef& team,
                const IndexFilter& filter = {});

void describe(Fields<RewardRequest>& fields);

}  // namespace marrowick
