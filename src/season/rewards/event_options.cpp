#include "season/rewards/event_options.h"

#include <algorithm>

#include "core/random.h"

namespace marrowick::Events {

Pile cardsMatching(const Pile& deck, const CardFilter& qualifies) {
  Pile matching = deck;
  std::erase_if(matching, [&](const CardPtr& card) { return !qualifies(*card); });
  return matching;
}

Pile drawOptions(Pile candidates) {
  shuffle(candidates);
  candidates.resize(countOptions(candidates));
  return candidates;
}

int countOptions(const Pile& candidates) {
  return static_cast<int>(std::min(candidates.size(), mostOptions));
}

}  // namespace marrowick::Events
