#include "rules/match/rewards.h"

#include "core/log.h"
#include "core/random.h"
#include "core/scripting/fields.h"
#include "rules/cards/cards.h"
#include "rules/templates/filters.h"

namespace marrowick {
namespace {

bool hasRoomFor(const Pile& deck, const Card& entry, bool isHuman) {
  const int limit = getCopyLimit(isHuman ? entry.drop.maxHuman : entry.drop.maxCPU, deck);
  return limit > 0 && deck.countMatching(TFilter::isCard(entry)) < limit;
}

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
    return (filter && !filter({}, *entry)) || !matchesScope(entry->drop.scope, dropScope) ||
           !hasRoomFor(team.deck, *entry, request.human) || !entry->drop.isUnlockedAt(level);
  });
  shuffle(candidates);
  if (cards().trailerCards) candidates = trailerCandidates();

  int tierMax = std::min(request.tierMax, highestOfferedTier);
  const auto fits = [&](const Card& entry) {
    return entry.drop.tier >= request.tierMin && entry.drop.tier <= tierMax &&
           !(request.human && pile.findFirst(TFilter::isCard(entry)));
  };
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
