// How an event finds its options among the cards of a deck.

#pragma once

#include "rules/cards/pile.h"
#include "season/rewards/events.h"

namespace marrowick::Events {

inline constexpr std::size_t mostOptions = 3;

Pile cardsMatching(const Pile& deck, const CardFilter& qualifies);

/// Up to `mostOptions` of them.
Pile drawOptions(Pile candidates);

/// For `allow`: an event is a first choice when it can fill all its options.
int countOptions(const Pile& candidates);

/// The card of the option that `activate` was handed. A script may hand it any index, so one that
/// the event does not offer is refused by name.
const CardPtr& offeredCard(const RewardEvent& event, Index option);

/// The deck card behind that option, for the events whose options preview a change.
const CardPtr& cardBehind(const RewardEvent& event, Index option);

}  // namespace marrowick::Events
