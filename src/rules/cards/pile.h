// An ordered list of cards. The first is the top of a draw pile and the leftmost card of a hand.

#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "core/ids.h"
#include "core/scripting/described.h"

namespace marrowick {

struct Card;
using CardPtr = std::shared_ptr<Card>;

// Scripts know filters of two shapes. An empty filter passes every card.
using CardFilter = std::function<bool(const Card&)>;
using IndexFilter = std::function<bool(std::optional<Index>, const Card&)>;

struct Pile : std::vector<CardPtr> {
  using vector::vector;

  std::optional<Index> find(const Card& card) const;
  bool holds(const Card& card) const { return find(card).has_value(); }
  /// Of the catalogue entry that has this id.
  int countCopies(std::string_view cardID) const;
  /// The left one of two; 0 in an empty pile.
  Index middle() const { return empty() ? 0 : (size() - 1) / 2; }
  void add(Card& card);
  /// Answers whether it was there.
  bool remove(const Card& card);

  /// `filter` has either shape. A script's filter may change the pile, and the place answered is
  /// one that it still has.
  template <class Filter>
  std::optional<Index> findFirst(const Filter& filter) const {
    for (Index index; index < size(); ++index) {
      if (passes(filter, index) && index < size()) return index;
    }
    return std::nullopt;
  }

  template <class Filter>
  int countMatching(const Filter& filter) const {
    int count = 0;
    for (Index index; index < size(); ++index) count += passes(filter, index);
    return count;
  }

 private:
  template <class Filter>
  bool passes(const Filter& filter, Index index) const {
    if constexpr (std::is_invocable_v<Filter, const Card&>) {
      return filter(*(*this)[index]);
    } else {
      return filter(index, *(*this)[index]);
    }
  }
};

/// Piles are members of their side or team; this keeps that owner alive. See `sharePile`.
using PilePtr = std::shared_ptr<Pile>;

/// Where a card goes in a pile. Any number from 1 up is that place, counted from the top.
enum class CardPosition { shuffle = -1, atEnd = 0, atStart = 1 };

/// Visits the cards that pass `filter` now, skipping those that have left the pile by their turn.
/// This is the walk for moving cards out of a pile.
void processPile(const Pile& pile, const IndexFilter& filter,
                 const std::function<void(Card&)>& visit);

/// Visits once every card that lies in the pile at some moment of the walk, whatever `visit` adds,
/// removes or reorders. Cards that are not `wanted` are passed over.
void processCards(const Pile& pile, const std::function<void(Index, Card&)>& visit,
                  const CardFilter& wanted = {});

IndexFilter isNotInList(const Pile* list);

/// The same cards, with those of one type kept apart for as long as that can be done.
Pile sortWithoutAdjacent(const Pile& cards);

template <>
struct Convert<CardPosition> {
  static Value to(CardPosition position);
  static CardPosition from(const Value& value);
};

}  // namespace marrowick
