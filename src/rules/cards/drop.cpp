/*
 * Decides whether a card's scope suits a request and whether a deck has room for another copy.
 * `hasRoomFor` counts the copies and compares them with `getCopyLimit`, which settles a fixed
 * number or a rule into one number.
 */
#include "rules/cards/drop.h"

#include "core/scripting/moddable.h"
#include "rules/cards/card.h"

namespace marrowick {
namespace {

/// Scripts call it as a method: `Drop:matches(has, needs)`.
bool matches(const Value& self, Drop has, Drop needs) {
  MODDABLE_AS("Drop::matches", matches, self, has, needs);
  // Player answers player or both, but not team. A card of scope never answers nothing, not even a
  // request for both.
  return has != Drop::never && (has == Drop::both || needs == Drop::both || has == needs);
}

}  // namespace

EXPOSE(Drop::never, Drop::never);
EXPOSE(Drop::player, Drop::player);
EXPOSE(Drop::team, Drop::team);
EXPOSE(Drop::both, Drop::both);

bool matchesScope(Drop has, Drop needs) {
  return matches({}, has, needs);
}

int getCopyLimit(const CopyLimit& limit, const Pile& deck) {
  const auto* rule = std::get_if<CopyLimitRule>(&limit);
  if (!rule) return std::get<int>(limit);
  // An empty rule gives -1, and as no count is below that, `hasRoomFor` then answers false.
  return *rule ? (*rule)(deck) : DropInfo::unset;
}

bool hasRoomFor(const Pile& deck, const Card& card, const CopyLimit& limit) {
  return deck.countCopies(card.cardID) < getCopyLimit(limit, deck);
}

void describe(Enumerators<Drop>& scopes) {
  // A card that is no reward, such as a side's own record, keeps the scope unset.
  scopes.add("unset", Drop::unset);
  scopes.add("never", Drop::never);
  scopes.add("player", Drop::player);
  scopes.add("team", Drop::team);
  scopes.add("both", Drop::both);
}

void describe(Fields<DropInfo>& fields) {
  fields.add("tier", &DropInfo::tier);
  fields.add("scope", &DropInfo::scope);
  fields.add("maxCPU", &DropInfo::maxCPU);
  fields.add("maxHuman", &DropInfo::maxHuman);
  fields.add("minlevel", &DropInfo::minlevel);
}

}  // namespace marrowick
