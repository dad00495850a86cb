// Picks the random cards that teams are offered, and that the computer's decks grow by. The same
// seed and the same decks give the same picks.

#pragma once

#include "rules/match/team.h"

namespace marrowick {

struct RewardRequest {
  int count = 1;
  int tierMin = 1;
  int tierMax = 1;     ///< Widens, up to 7, when nothing fits.
  bool human = false;  ///< A human is never offered the same card twice in one pile.
};

/// Appends clones of catalogue cards that are unlocked at `level`, and that suit the request and
/// the team's deck: fewer than asked for when too few do.
void pickRewards(Pile& pile, const RewardRequest& request, int level, Drop dropScope,
                 const Team& team, const IndexFilter& filter = {});

void describe(Fields<RewardRequest>& fields);

}  // namespace marrowick
