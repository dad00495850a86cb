/*
 * Filters a deck down to the cards an event can use, draws a few of them as options, and later
 * finds the card behind the option that was picked.
 */
#include "season/rewards/event_options.h"

#include <algorithm>

#include <fmt/core.h>

#include "core/random.h"
#include "core/scripting/value.h"

namespace marrowick::Events {

Pile cardsMatching(const Pile& deck, const CardFilter& qualifies) {
  // The filter works on a copy of the pile, so the deck keeps its cards.
  Pile matching = deck;
  std::erase_if(matching, [&](const CardPtr& card) { return !qualifies(*card); });
  return matching;
}

Pile drawOptions(Pile candidates) {
  // Shuffling before the cut makes the options a random sample: of 5 candidates 3 stay, of 2 both
  // do.
  shuffle(candidates);
  candidates.resize(countOptions(candidates));
  return candidates;
}

int countOptions(const Pile& candidates) {
  return static_cast<int>(std::min(candidates.size(), mostOptions));
}

namespace {

// The caller passes the size of the list it is about to index, as `drops` and `cards` may differ
// in length.
void checkOption(const RewardEvent& event, Index option, std::size_t offered) {
  if (option >= offered) {
    throw ScriptError(fmt::format("activate: there is no option {}, for the {} event offers {}",
                                  option.ordinal(), event.icon, offered));
  }
}

}  // namespace

const CardPtr& offeredCard(const RewardEvent& event, Index option) {
  checkOption(event, option, event.data.drops.size());
  return event.data.drops[option].card;
}

const CardPtr& cardBehind(const RewardEvent& event, Index option) {
  checkOption(event, option, event.data.cards.size());
  return event.data.cards[option];
}

}  // namespace marrowick::Events
