#include "rules/match/rewards.h"

#include "core/log.h"
#include "core/random.h"
#include "core/scripting/moddable.h"
#include "rules/cards/cards.h"
#include "rules/templates/filters.h"

namespace marrowick {
namespace {

constexpr int highestOfferedTier = 7;

bool hasRoomFor(const Pile& deck, const Card& entry, bool isHuman) {
  const int limit = getCopyLimit(isHuman ? entry.drop.maxHuman : entry.drop.maxCPU, deck);
  return limit > 0 && deck.countMatching(TFilter::isCard(entry)) < limit;
}

Pile shuffledCandidates(const RewardRequest& request, Drop dropScope, const Pile& deck,
                        const IndexFilter& filter) {
  Pile candidates = getSortedCards();
  std::erase_if(candidates, [&](const CardPtr& entry) {
    return (filter && !filter({}, *entry)) || !matchesScope(entry->drop.scope, dropScope) ||
           !hasRoomFor(deck, *entry, request.human) || !entry->drop.isUnlockedAt(request.level);
  });
  shuffle(candidates);
  return candidates;
}

Pile trailerCandidates() {
  Pile candidates;
  for (const char* id : {"skipPass", "heatCheck", "doubleTeam"}) candidates.add(cardEntry(id));
  return candidates;
}

}  // namespace

void addRewards(Pile& pile, const RewardRequest& request, Drop dropScope, const TeamRef& team,
                const IndexFilter& filter) {
  MODDABLE(addRewards, pile, request, dropScope, team, filter);
  Pile candidates = shuffledCandidates(request, dropScope, team->deck, filter);
  if (cards().trailerCards) candidates = trailerCandidates();

  int tierMax = std::min(request.tierMax, highestOfferedTier);
  const auto fits = [&](const Card& entry) {
    return entry.drop.tier >= request.tierMin && entry.drop.tier <= tierMax &&
           !(request.human && pile.findFirst(TFilter::isCard(entry)));
  };
  for (int added = 0; added < request.count;) {
    if (const std::optional<Index> found = candidates.findFirst(fits)) {
      pile.push_back(cloneCard(*candidates[*found]));
      rkLog(team->name, "added", candidates[*found]->name);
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
  fields.add("level", &RewardRequest::level);
}

}  // namespace marrowick
