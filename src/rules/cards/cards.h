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

  /// The art of each of the game's own entries as the catalogue drew it, whatever a mod has made
  /// of the entry since.
  std::map<std::string, CardArt, std::less<>> ownArt;

  /// Replaces any entry that has this id.
  Card& add(std::string id, Card card);
};

Cards& cards();

/// Null for an id that the catalogue lacks.
Card* findCardEntry(std::string_view id);
/// Throws for an id that the catalogue lacks.
Card& cardEntry(std::string_view id);

/// False while the card shows the art that the game gives its id; true for a mod's art, and for
/// a card of an id that the game's own catalogue does not have.
bool hasArtOfItsOwn(const Card& card);

/// The entry that the card descends from, or the card itself when there is none.
Card& findTemplateCard(Card& card);

/// Every entry, by id.
Pile getSortedCards();

}  // namespace marrowick
