/*
 * Keeps the current catalogue of cards and looks entries up by id. `findCardEntry` answers null
 * for an unknown id, and the other lookups build on it: `cardEntry` throws instead, and
 * `findTemplateCard` falls back to the card it was given.
 */
#include "rules/cards/cards.h"

#include "core/installed.h"
#include "core/scripting/moddable.h"

namespace marrowick {

EXPOSE(Cards, static_cast<CardMap&>(cards()));
EXPOSE(TrailerCards, cards().trailerCards);

Card& Cards::add(std::string id, Card card) {
  card.cardID = id;
  // The art is noted before the card is moved into the map, for `hasArtOfItsOwn` to compare with
  // later.
  ownArt[id] = card.gfx;
  return *((*this)[std::move(id)] = std::make_shared<Card>(std::move(card)));
}

Cards& cards() {
  return current<Cards>();
}

Card* findCardEntry(std::string_view id) {
  const auto found = cards().find(id);
  return found == cards().end() ? nullptr : found->second.get();
}

Card& cardEntry(std::string_view id) {
  Card* entry = findCardEntry(id);
  if (!entry) throw std::out_of_range("the catalogue has no card " + std::string(id));
  return *entry;
}

bool hasArtOfItsOwn(const Card& card) {
  const Cards* catalogue = currentIfAny<Cards>();
  if (!catalogue) return true;
  const auto found = catalogue->ownArt.find(card.cardID);
  return found == catalogue->ownArt.end() || found->second != card.gfx;
}

Card& findTemplateCard(Card& card) {
  MODDABLE(findTemplateCard, card);
  Card* entry = findCardEntry(card.cardID);
  return entry ? *entry : card;
}

Pile getSortedCards() {
  MODDABLE(getSortedCards);
  Pile sorted;
  sorted.reserve(cards().size());
  // These are the catalogue's own entries, not clones, so a change to one changes the catalogue.
  for (const auto& [id, entry] : cards()) sorted.push_back(entry);
  return sorted;
}

}  // namespace marrowick
