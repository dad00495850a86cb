// Tests on cards.

#pragma once

#include "rules/cards/card.h"

namespace marrowick::TFilter {

IndexFilter isType(CardTypes cardType);
/// Passes the copies of a catalogue entry.
IndexFilter isCard(const Card& entry);
IndexFilter isCards(const Pile& entries);
IndexFilter reverse(const IndexFilter& filter);

bool obtainsCards(std::optional<Index> index, const Card& card);
bool isStoppableShot(std::optional<Index> index, const Card& card);
bool isUnstoppableShot(std::optional<Index> index, const Card& card);
bool is2P(std::optional<Index> index, const Card& card);

bool isShot(const Card& card);
bool isHindrance(const Card& card);

}  // namespace marrowick::TFilter
