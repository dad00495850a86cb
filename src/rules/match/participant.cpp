/*
 * Makes and resets one side of a match, and carries lasting changes from the match's cards back to
 * those that outlive it. A side comes from `createParticipant`, and `prepareParticipant` then
 * derives its current values from its maxima. Upgrades and destructions share one path: the origin
 * of the card decides whether its counterpart is looked for in the rewards or in the team's deck,
 * and the change is applied to what is found there.
 */
#include "rules/match/participant.h"

#include "core/log.h"
#include "core/scripting/moddable.h"
#include "rules/cards/cards.h"

namespace marrowick {
namespace {

/// The copy of a card picked at a break that may be kept after the game.
Card* findRewardCopy(const Card& card, const Participant& actor) {
  // Compares addresses, not card IDs: another copy of the same catalogue card is not a match.
  const std::optional<Index> index =
      actor.rewards.findFirst([&](const Card& copy) { return copy.source.get() == &card; });
  return index ? actor.rewards[*index].get() : nullptr;
}

Card* findLastingCounterpart(Card& card, const Participant& actor) {
  // A temporary card has no counterpart, so an upgrade stays on the card itself and a destruction
  // changes neither deck nor rewards.
  if (card.origin == Origin::temporary) return nullptr;
  return card.origin == Origin::rewards ? findRewardCopy(card, actor)
                                        : findCardInMainActorDeck(card, actor);
}

/// A field of the side's team, which scripts reach as if it were the side's own.
template <class Member>
auto ofTeam(Member Team::*member) {
  return [member](const Participant& side) {
    // This pointer shares ownership of the team but points at the member, so a script that keeps
    // the value keeps the team alive too.
    return std::shared_ptr<Member>(side.originalTeam, &(*side.originalTeam.*member));
  };
}

}  // namespace

ParticipantPtr createParticipant() {
  const auto side = std::make_shared<Participant>();
  // Assigns only the `Card` part of the side; the fields of `Participant` keep their defaults
  // until the loop below sets them from the extras.
  static_cast<Card&>(*side) = *cloneCard(cardEntry(participantPrototypeID));
  const TablePtr fields = toValue(side).asTable();
  // The extras are moved out first, so the loop walks its own container whatever setting a field
  // does to `side->extras`.
  for (const auto& [name, value] : std::exchange(side->extras, {})) fields->set(name, value);
  return side;
}

void prepareParticipant(Participant& participant) {
  MODDABLE(prepareParticipant, participant);
  // A new pile, not a cleared one: after `prepareTeam` the old pointer leads to the team's own
  // deck, and clearing that would empty it for good.
  participant.deck = std::make_shared<Pile>();
  for (Pile* pile : {&participant.hand, &participant.stack, &participant.drawPile,
                     &participant.discardPile, &participant.removePile, &participant.destroyPile}) {
    pile->clear();
  }
  // The maxima must be set before this runs, and any current value that should differ from them
  // must be set after it.
  participant.energyCurrent = participant.energyMax;
  participant.drawCountBattle = participant.drawCountNext = participant.drawCount;
  participant.handSizeCurrent = participant.handSize;
  participant.scoredThisTurn = 0;
}

bool isPlayerPile(const Participant& side, const Pile& pile) {
  MODDABLE(isPlayerPile, side, pile);
  // Tells piles apart by address, so a copy with the same cards belongs to no side.
  return &pile == &side.drawPile || &pile == side.deck.get() || &pile == &side.discardPile ||
         &pile == &side.removePile || &pile == &side.destroyPile;
}

bool isPileShownInOrder(const Participant& owner, const Pile& pile) {
  MODDABLE(isPileShownInOrder, owner, pile);
  return &pile != &owner.drawPile && &pile != owner.deck.get();
}

Card* findCardInMainActorDeck(Card& card, const Participant& actor) {
  MODDABLE(findCardInMainActorDeck, card, actor);
  Card* found = nullptr;
  iterateAncestors(&card, [&](Card& ancestor) {
    if (actor.originalTeam->deck.holds(ancestor)) found = &ancestor;
    return found != nullptr;
  });
  // Null if no card of the chain is in the deck, as after `destroyCardFromDeckDuringMatch` has
  // taken the original out.
  return found;
}

void permanentCardUpgrade(Card& card, Participant& actor,
                          const std::function<void(Card&)>& upgrade) {
  MODDABLE(permanentCardUpgrade, card, actor, upgrade);
  if (!upgrade) throw ScriptError("it is given no function to upgrade the card with");
  upgrade(card);
  Card* counterpart = findLastingCounterpart(card, actor);
  // Skips a card that is its own counterpart: an upgrade that adds 1 would otherwise add 2.
  if (counterpart && counterpart != &card) upgrade(*counterpart);
}

void destroyCardFromDeckDuringMatch(Participant& actor, Card& card) {
  MODDABLE(destroyCardFromDeckDuringMatch, actor, card);
  const Card* counterpart = findLastingCounterpart(card, actor);
  // Without a counterpart nothing is removed. With one, only the counterpart goes: `card` is not
  // taken out of its pile in the match here.
  if (!counterpart) return;
  if (card.origin == Origin::rewards) {
    rkLog("CARD.DESTROY: removing from card rewards", card.name);
    actor.rewards.remove(*counterpart);
  } else {
    rkLog("CARD.DESTROY: removing from main team deck", counterpart->name);
    actor.originalTeam->deck.remove(*counterpart);
  }
}

void describe(Fields<Participant>& fields) {
  fields.inherit<Card>();
  fields.add("energyMax", &Participant::energyMax);
  fields.add("drawCount", &Participant::drawCount);
  fields.add("handSize", &Participant::handSize);
  fields.add("score", &Participant::score);
  fields.add("fouls", &Participant::fouls);
  fields.add("energyCurrent", &Participant::energyCurrent);
  fields.add("energyLeftover", &Participant::energyLeftover);
  fields.add("drawCountBattle", &Participant::drawCountBattle);
  fields.add("drawCountNext", &Participant::drawCountNext);
  fields.add("handSizeCurrent", &Participant::handSizeCurrent);
  fields.add("scoredThisTurn", &Participant::scoredThisTurn);
  fields.add("hand", &Participant::hand);
  fields.add("stack", &Participant::stack);
  fields.add("drawPile", &Participant::drawPile);
  fields.add("discardPile", &Participant::discardPile);
  fields.add("removePile", &Participant::removePile);
  fields.add("destroyPile", &Participant::destroyPile);
  fields.add("rewards", &Participant::rewards);
  // Scripts can't replace these two, because `deck` points into `originalTeam` and the two must
  // stay a pair.
  fields.addReadOnly("originalTeam", &Participant::originalTeam);
  fields.addReadOnly("deck", &Participant::deck);
  fields.addComputed("stats", ofTeam(&Team::stats));
  fields.addComputed("canHaveBonus", ofTeam(&Team::canHaveBonus));
  fields.allowAnnex(&Participant::screen);
}

}  // namespace marrowick
