/*
 * Builds each card from its definition, fills in the look and priority that were left unset, and
 * stores the result under its id, so that specialOf can copy a stored entry for a later definition
 * to change.
 */
#include "catalogue/entries.h"

#include "rules/cards/cards.h"
#include "rules/play/computer.h"

namespace marrowick {

void addEntries(std::initializer_list<Definition> definitions) {
  for (const Definition& definition : definitions) {
    std::string id(definition.id);
    Card card = definition.define();
    // A definition that names its own art keeps it; otherwise the id "three" gives "cards/three".
    if (card.gfx.file.empty()) card.gfx.file = "cards/" + id;
    if (!card.color) card.color = getCardTypeColor(card.cardType);
    if (!card.computeAI) card.computeAI = defaultComputeAI(card.ai);
    cards().add(std::move(id), std::move(card));
  }
}

Card specialOf(std::string_view baseID) {
  Card card = cardEntry(baseID);
  card.name = upgradeCardName(card.name);
  card.drop.scope = Drop::never;
  return card;
}

Color getCardTypeColor(CardTypes type) {
  switch (type) {
    case CardTypes::Shot: return {200, 81, 99};
    case CardTypes::FreeThrow: return {188, 107, 177};
    case CardTypes::Defense: return {86, 150, 174};
    case CardTypes::Assist: return {122, 114, 176};
    case CardTypes::Action: return {72, 143, 54};
    case CardTypes::Hindrance: return {103, 103, 103};
    case CardTypes::Team: return {200, 149, 49};
    case CardTypes::Franchise:
    case CardTypes::none: break;
  }
  // Franchise and none leave the switch and end up here.
  return white;
}

}  // namespace marrowick
