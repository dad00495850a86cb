// The catalogue: every card of the game by its id, and the glossary that their texts refer to.
// Entries never lie in a pile; they are cloned.

#pragma once

#include "rules/cards/card.h"
#include "rules/cards/hints.h"

namespace marrowick {

/// The id of the entry that both sides of a match are made from.
inline constexpr std::string_view participantPrototypeID = "team";

using CardMap = std::map<std::string, CardPtr, std::less<>>;

struct Cards : CardMap {
  Hints hints;  ///< Read it through `hints()`.

  /// Set only while a trailer is recorded: the bottom side's whole draw pile.
  std::optional<Pile> trailerCards;

  /// Replaces any entry that has this id.
  Card& add(std::string id, Card card);
};

Cards& cards();

/// Null for an id that the catalogue lacks.
Card* findCardEntry(std::string_view id);
/// Throws for an id that the catalogue lacks.
Card& cardEntry(std::string_view id);

/// The entry that the card descends from, or the card itself when there is none.
Card& findTemplateCard(Card& card);

/// Every entry, by id.
Pile getSortedCards();

}  // namespace marrowick
