/*
 * Tests that pick out cards for effects, draws and deck limits. Some functions build a filter and
 * hand it back, and those filters hold copies of what they compare with, so they can be kept after
 * the call. The others are tests themselves and read the card's type and numbers as they stand at
 * that moment.
 */
#include "rules/templates/filters.h"

#include "core/scripting/moddable.h"

namespace marrowick::TFilter {

IndexFilter isType(CardTypes cardType) {
  MODDABLE(TFilter::isType, cardType);
  return [cardType](std::optional<Index>, const Card& card) { return card.is(cardType); };
}

IndexFilter isCard(const Card& entry) {
  MODDABLE(TFilter::isCard, entry);
  // Compares ids, so every copy of the entry passes, and the entry need not outlive the filter.
  return [id = entry.cardID](std::optional<Index>, const Card& card) { return card.is(id); };
}

IndexFilter isCards(const Pile& entries) {
  MODDABLE(TFilter::isCards, entries);
  return [entries](std::optional<Index>, const Card& card) {
    // An empty pile passes no card.
    return std::ranges::any_of(entries,
                               [&](const CardPtr& entry) { return card.is(entry->cardID); });
  };
}

IndexFilter reverse(const IndexFilter& filter) {
  MODDABLE(TFilter::reverse, filter);
  // `filter` is called without a test, so it must not be empty, although an empty filter passes
  // every card elsewhere.
  return [filter](std::optional<Index> index, const Card& card) { return !filter(index, card); };
}

bool obtainsCards(std::optional<Index> index, const Card& card) {
  MODDABLE(TFilter::obtainsCards, index, card);
  return getObtainCount(card) > 0;
}

bool isStoppableShot(std::optional<Index> index, const Card& card) {
  MODDABLE(TFilter::isStoppableShot, index, card);
  // A shot passes either this test or the next one, split at an UNSTOPPABLE of 0.
  return card.is(CardTypes::Shot) && card.param(Param::UNSTOPPABLE) == 0;
}

bool isUnstoppableShot(std::optional<Index> index, const Card& card) {
  MODDABLE(TFilter::isUnstoppableShot, index, card);
  return card.is(CardTypes::Shot) && card.param(Param::UNSTOPPABLE) > 0;
}

bool is2P(std::optional<Index> index, const Card& card) {
  MODDABLE(TFilter::is2P, index, card);
  // Exactly 2: a shot whose POINTS have risen to 3 no longer passes.
  return card.is(CardTypes::Shot) && card.param(Param::POINTS) == 2;
}

bool isShot(const Card& card) {
  MODDABLE(TFilter::isShot, card);
  return card.is(CardTypes::Shot);
}

bool isHindrance(const Card& card) {
  MODDABLE(TFilter::isHindrance, card);
  return card.is(CardTypes::Hindrance);
}

}  // namespace marrowick::TFilter
