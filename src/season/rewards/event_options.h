// How an event finds its options among the cards of a deck.

#pragma once

#include "rules/cards/pile.h"

namespace marrowick::Events {

inline constexpr std::size_t mostOptions = 3;

Pile cardsMatching(const Pile& deck, const CardFilter& qualifies);

/// Up to `mostOptions` of them.
Pile drawOptions(Pile candidates);

/// For `allow`: an event is a first choice when it can fill all its options.
int countOptions(const Pile& candidates);

}  // namespace marrowick::Events
