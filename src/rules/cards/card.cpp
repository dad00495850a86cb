/*
 * Holds the rules that work on a single card, and the descriptions that name its fields and
 * enumerations for scripts and saves. Cards form a chain through `source`: cloneCard adds a link,
 * iterateAncestors walks it, and assignments to the field through its description are checked so
 * that no card descends from itself. The field descriptions come in two parts, the saved ones
 * first and then those marked as not saved.
 */
#include "rules/cards/card.h"

#include <set>

#include "core/random.h"
#include "core/scripting/moddable.h"
#include "core/text.h"
#include "rules/cards/cards.h"
#include "rules/match/alerting.h"

namespace marrowick {
namespace {

int drawPosition(const Card& card) {
  // Without a list, any of the five players will do. Otherwise the two ways of counting mirror
  // each other around 6: an entry of 1 gives position 5, 2 gives 4, and 3 stays 3.
  if (card.positions.empty()) return randomPlayerPosition();
  // Basketball counts from the point guard, and a team's list of players from the centre.
  return teamPosition - randomElement(card.positions);
}

// Answers a reference, so that reduceCost can write to the chosen field. Anything but the first
// two values means costToPlay.
int& costOf(Card& card, CostField field) {
  if (field == CostField::cost) return card.cost;
  return field == CostField::costThisTurn ? card.costThisTurn : card.costToPlay;
}

/// What a saved deck keeps of a card. The rest comes back from the catalogue.
void describeSavedFields(Fields<Card>& fields) {
  fields.add("cardID", &Card::cardID);
  fields.add("name", &Card::name);
  const Range cardNumber{-largestCardNumber, largestCardNumber};
  // The range reaches below 0 because a negative cost marks a card that cannot be played.
  fields.add("cost", &Card::cost, cardNumber);
  fields.add("costThisTurn", &Card::costThisTurn, cardNumber);
  fields.add("costToPlay", &Card::costToPlay, cardNumber);
  fields.add("ai", &Card::ai);
  fields.add("params", &Card::params);
  fields.add("burden", &Card::burden, cardNumber);
  fields.add("origin", &Card::origin);
  fields.add("position", &Card::position, Range{1, teamPosition});
  fields.add("playerName", &Card::playerName);
  // The catalogue gives a card its art, so a save only keeps one that a mod has given it.
  fields.addSavedIf("gfx", &Card::gfx, hasArtOfItsOwn);
  fields.addFieldsOf(&Card::state);
  fields.allowExtras(&Card::extras);
}

void describeDisplayFields(Fields<Card>& fields) {
  fields.add("actorID", &Card::actorID, Saved::no);
  fields.add("okvirID", &Card::okvirID, Saved::no);
  fields.add("slikaID", &Card::slikaID, Saved::no);
  fields.add("opisID", &Card::opisID, Saved::no);
  fields.add("costID", &Card::costID, Saved::no);
  fields.add("costText", &Card::costText, Saved::no);
  fields.add("descriptionText", &Card::descriptionText, Saved::no);
  fields.add("selected", &Card::selected, Saved::no);
  fields.add("activationPosition", &Card::activationPosition, Saved::no);
  fields.add("activationOffsetY", &Card::activationOffsetY, Saved::no);
}

}  // namespace

EXPOSE(Origin, enumTable<Origin>());
EXPOSE(TargetTypes, Enumerators<TargetTypes>::names().allNames());

int randomPlayerPosition() {
  return rkGetRandomInt(1, playersInTeam);
}

int Card::param(std::string_view key) const {
  // Among so few keys, most of which differ in length, this is quicker than the map's own search.
  const auto found = std::ranges::find(params, key, &Params::value_type::first);
  return getCardParamValue(found == params.end() ? nullptr : &found->second);
}

void Card::setParam(const Param::Entry& entry) {
  // Replaces the whole parameter, its type included, or adds it if the card has none under that
  // key. addToParam, in contrast, changes only the number of one that exists.
  params[entry.first] = entry.second;
}

void Card::addToParam(std::string_view key, int amount) {
  if (const auto found = params.find(key); found != params.end()) found->second.value += amount;
}

CardPtr getDefaultCard() {
  MODDABLE(getDefaultCard);
  // Every call makes a new card, so a caller may change it freely. Fields not named here keep
  // their defaults, such as the name "-" and the team's position.
  return std::make_shared<Card>(Card{.description = [](const Card&, bool) {
    return TextLines{"Insert description here", "can have multiple lines"};
  }});
}

CardPtr cloneCard(Card& card) {
  MODDABLE(cloneCard, card);
  // The copy takes over every field, including what the card gained in use, such as its costs and
  // player. Only the position and the source are then set anew.
  const auto clone = std::make_shared<Card>(card);
  // Both 0 and the team's position count as having no player. A card that already has one keeps it
  // through further clones, so a copy for a match belongs to the same player as the card in the
  // deck.
  const bool hasPlayer = card.position != 0 && card.position != teamPosition;
  const bool needsPlayer = card.drop.scope == Drop::player || card.drop.scope == Drop::both;
  if (needsPlayer && !hasPlayer) clone->position = drawPosition(card);
  // If no shared pointer owns the card, lock() answers null and the clone has no source, whereas
  // shared_from_this() would throw. The assignment also replaces the source copied from the card,
  // so the chain gains a link instead of skipping one.
  clone->source = card.weak_from_this().lock();
  return clone;
}

bool iterateAncestors(Card* card, const std::function<bool(Card&)>& visit) {
  MODDABLE(iterateAncestors, card, visit);
  // Checked before the card, so a missing function is an error even when there is no card to
  // visit.
  if (!visit) throw ScriptError("it is given no function to visit the cards with");
  if (!card) return false;
  if (visit(*card)) return true;
  // A script can make a card its own source, or its source's.
  std::set<const Card*> visited{card};
  // The loop holds an owning pointer, so an ancestor stays alive while it is visited even if
  // `visit` drops the last other link to it. Its source is read only after the visit, so a change
  // made there counts. If A comes from B and B from A, both are visited once, and the second
  // arrival at A ends the walk with false.
  for (CardPtr ancestor = card->source; ancestor && visited.insert(ancestor.get()).second;
       ancestor = CardPtr(ancestor->source)) {
    if (visit(*ancestor)) return true;
  }
  return false;
}

void reduceCost(Card& card, CostField field, std::optional<int> amount) {
  MODDABLE(reduceCost, card, field, amount);
  int& cost = costOf(card, field);
  // Only the named field changes; the other two costs keep their values. A cost of 1 reduced by 3
  // becomes 0, and a negative amount raises the cost.
  cost = std::max(0, cost - amount.value_or(1));
}

int getObtainCount(const Card& card) {
  MODDABLE(getObtainCount, card);
  // A parameter that the card lacks counts as 0, so DRAW 2 without PULL gives 2, and with PULL 1
  // it gives 3.
  return card.param(Param::DRAW) + card.param(Param::PULL);
}

void boostCard(Card& card) {
  MODDABLE(boostCard, card);
  for (auto& [key, param] : card.params) {
    // Parameters of type tSPECIAL are the flags, whose value must not move. The numbers are raised
    // in the card itself, not in a copy, and its costs are left alone.
    if (param.paramType != ParamTypes::tSPECIAL && key != Param::PULL) ++param.value;
  }
}

std::string upgradeCardName(std::string_view name) {
  MODDABLE(upgradeCardName, name);
  // Finds the last character that is not a digit; only a '+' there marks an earlier upgrade.
  // "Route 66" therefore becomes "Route 66+", and a name that is empty or all digits also just
  // gains a '+'.
  const std::size_t mark = name.find_last_not_of("0123456789");
  if (mark == std::string_view::npos || name[mark] != '+') return std::string(name) + "+";
  // A bare '+' has no digits after it and counts as the first upgrade, so "Dunk+" becomes
  // "Dunk+2". For "Dunk+9" the digits give 9 and the result is "Dunk+10".
  const std::int64_t upgrades = parseInt(name.substr(mark + 1)).value_or(1);
  return std::string(name.substr(0, mark + 1)) + std::to_string(upgrades + 1);
}

void describe(Enumerators<Origin>& origins) {
  origins.add("mainDeck", Origin::mainDeck);
  origins.add("temporary", Origin::temporary);
  origins.add("rewards", Origin::rewards);
}

// The names are listed by hand, so a new enumerator in the header needs a line here too.
void describe(Enumerators<TargetTypes>& targets) {
  targets.asText();
  targets.add("enemyUnit", TargetTypes::enemyUnit);
  targets.add("enemyHand", TargetTypes::enemyHand);
  targets.add("enemyStack", TargetTypes::enemyStack);
  targets.add("enemyRemovePile", TargetTypes::enemyRemovePile);
  targets.add("enemyDrawPile", TargetTypes::enemyDrawPile);
  targets.add("enemyDiscardPile", TargetTypes::enemyDiscardPile);
  targets.add("enemyDeck", TargetTypes::enemyDeck);
  targets.add("ownUnit", TargetTypes::ownUnit);
  targets.add("hand", TargetTypes::hand);
  targets.add("stack", TargetTypes::stack);
  targets.add("removePile", TargetTypes::removePile);
  targets.add("drawPile", TargetTypes::drawPile);
  targets.add("discardPile", TargetTypes::discardPile);
  targets.add("deck", TargetTypes::deck);
  targets.add("none", TargetTypes::none);
}

void describe(Enumerators<ArtCut>& cuts) {
  cuts.asText();
  cuts.add("none", ArtCut::none);
  cuts.add("bottom", ArtCut::bottom);
}

void describe(Enumerators<CostField>& costs) {
  costs.asText();
  costs.add("cost", CostField::cost);
  costs.add("costThisTurn", CostField::costThisTurn);
  costs.add("costToPlay", CostField::costToPlay);
}

void describe(Fields<CardArt>& fields) {
  fields.add("file", &CardArt::file);
  fields.add("name", &CardArt::name);
  fields.add("shotIsRight", &CardArt::shotIsRight);
  fields.add("cut", &CardArt::cut);
  fields.add("transparent", &CardArt::transparent);
}

// These are among the saved fields, since describeSavedFields brings them in through `state`.
void describe(Fields<OwnState>& fields) {
  fields.add("cornerThreeCostReduction", &OwnState::cornerThreeCostReduction);
  fields.add("isFirstCardThisTurn", &OwnState::isFirstCardThisTurn);
  fields.add("defensePlayedThisTurn", &OwnState::defensePlayedThisTurn);
  fields.add("lastPeriod", &OwnState::lastPeriod);
}

namespace {

/// A card that descends from itself would keep itself alive for ever, and a walk over its sources
/// would only end at the cycle.
void refuseADescentFromItself(const Card& card, const Value& source) {
  const std::optional<Place> place = typeOf<Card>().locate(source);
  const Place::Pin found = place ? place->find() : nullptr;
  std::set<const Card*> visited;
  // The walk starts at the proposed source and goes up. If B comes from A, giving A the source B
  // meets A at the second step and throws; naming the card itself throws at the first. The visited
  // set ends the walk should the chain already hold a cycle without this card. A value in which no
  // card is found passes here without an error.
  for (const auto* ancestor = static_cast<const Card*>(found.get());
       ancestor && visited.insert(ancestor).second; ancestor = ancestor->source.get()) {
    if (ancestor == &card) throw ScriptError("a card cannot descend from itself");
  }
}

}  // namespace

void describe(Fields<Card>& fields) {
  describeSavedFields(fields);
  fields.add("cardType", &Card::cardType, Saved::no);
  fields.add("drop", &Card::drop, Saved::no);
  fields.add("positions", &Card::positions, Saved::no);
  fields.add("color", &Card::color, Saved::no);
  fields.add("targetType", &Card::targetType, Saved::no);
  fields.add("isPassiveEffect", &Card::isPassiveEffect, Saved::no);
  fields.add("description", &Card::description, Saved::no);
  fields.addFieldsOf(&Card::hooks);
  fields.add("computeAI", &Card::computeAI, Saved::no);
  // The check is attached to this field alone, and the link is not saved with the card.
  fields.add("source", &Card::source, refuseADescentFromItself, Saved::no);
  fields.add("removesBlock", &Card::removesBlock, Saved::no);
  describeDisplayFields(fields);
}

}  // namespace marrowick
