/*
 * Filters the catalogue once, shuffles what is left, and then takes the first card that fits,
 * raising the highest tier by one whenever none does.
 */
#include "rules/match/rewards.h"

#include "core/log.h"
#include "core/random.h"
#include "core/scripting/fields.h"
#include "rules/cards/cards.h"

namespace marrowick {
namespace {

Pile trailerCandidates() {
  Pile candidates;
  for (const char* id : {"skipPass", "heatCheck", "doubleTeam"}) candidates.add(cardEntry(id));
  return candidates;
}

}  // namespace

void pickRewards(Pile& pile, const RewardRequest& request, int level, Drop dropScope,
                 const Team& team, const IndexFilter& filter) {
  Pile candidates = getSortedCards();
  std::erase_if(candidates, [&](const CardPtr& entry) {
    const DropInfo& drop = entry->drop;
    return (filter && !filter({}, *entry)) || !matchesScope(drop.scope, dropScope) ||
           !hasRoomFor(team.deck, *entry, request.human ? drop.maxHuman : drop.maxCPU) ||
           !drop.isUnlockedAt(level);
  });
  shuffle(candidates);
  // Replaces the list after the shuffle, so these cards keep their order and skip the filter
  // above, though the tier limits still apply.
  if (cards().trailerCards) candidates = trailerCandidates();

  int tierMax = std::min(request.tierMax, highestOfferedTier);
  const auto fits = [&](const Card& entry) {
    // Also counts cards that were in `pile` before the call.
    return entry.drop.tier >= request.tierMin && entry.drop.tier <= tierMax &&
           !(request.human && pile.countCopies(entry.cardID) > 0);
  };
  // Each pass adds a card or raises `tierMax`, so the loop ends even if nothing fits. A raised
  // tier stays raised for the remaining picks.
  for (int added = 0; added < request.count;) {
    if (const std::optional<Index> found = candidates.findFirst(fits)) {
      pile.push_back(cloneCard(*candidates[*found]));
      rkLog(team.name, "added", candidates[*found]->name);
      ++added;
    } else if (++tierMax > highestOfferedTier) {
      return;
    }
  }
}

void describe(Fields<RewardRequest>& fields) {
  fields.add("count", &RewardRequest::count);
  fields.add("tierMin", &RewardRequest::tierMin);
  fields.add("tierMax", &RewardRequest::tierMax);
  fields.add("human", &RewardRequest::human);
}

}  // namespace marrowick
