/*
 * Moves cards between piles and creates new ones, with moveCard as the common path. It checks that
 * the move is allowed, puts the card into its new pile, takes it out of the old one and then tells
 * the cards in play. Discards run a filtered pile through it, and createNewCard passes it a fresh
 * clone with no source. While a card is being played, upgradeDestination only records a wish in
 * the game's action; the move happens when the play is put away.
 */
#include "rules/play/moves.h"

#include "core/lists.h"
#include "core/log.h"
#include "core/random.h"
#include "core/scripting/moddable.h"
#include "rules/play/activation.h"
#include "rules/play/draws.h"

namespace marrowick {
namespace {

// A card can refuse only another card: a cause that names none gets through, and so does a move of
// a card without the hook.
bool refuses(const Card& card, const Cause& cause) {
  return cause.card && card.hooks.canBeAffectedBy && !card.hooks.canBeAffectedBy(card, *cause.card);
}

std::size_t placeIn(const Pile& pile, CardPosition position) {
  if (position == CardPosition::atEnd) return pile.size();
  // The extra 1 counts the place behind the last card, so a pile of three has four places to
  // choose from.
  if (position == CardPosition::shuffle) return randomIndex(pile.size() + 1);
  // Numbered positions start at 1, so 1 becomes index 0. In a pile of two cards, position 5 is cut
  // down to 2, which is the end.
  return std::min(static_cast<std::size_t>(position) - 1, pile.size());
}

void putInto(Game& game, Pile& destination, CardPosition position, const CardPtr& card) {
  destination.insert(destination.begin() + placeIn(destination, position), card);
  matchView().pileChanged(destination, "MoveCard DEST");
  removeCardFromActive(game, *card);
  if (&destination == &game.player->stack || &destination == &game.enemy->stack) {
    matchView().cardStacked(*card);
  }
  // A card that goes out of sight loses the cost changes made to it in play. With a cost of 2 and
  // a burden of 1 it goes back to 2 for the turn and 3 to play.
  if (!isVisiblePile(game, destination)) {
    card->costThisTurn = card->cost;
    card->costToPlay = card->cost + card->burden.value_or(0);
  }
}

void takeOutOf(Game& game, Pile& source, const Pile& destination, Card& card) {
  source.remove(card);
  matchView().pileChanged(source, "MoveCard SRC");
  rkLog("* Moved", card.name, card.actorID, " from", getPileName(game, &source), "to",
        getPileName(game, &destination));
  // Only the step from a visible pile to a hidden one makes a card leave the table. The card is
  // already in its destination here, because moveCard inserts before it removes.
  if (isVisiblePile(game, source) && !isVisiblePile(game, destination)) {
    moveCardOffscreen(game, card, destination);
  }
}

/// Absent, and so lowest, for a pile that no played card goes to.
std::optional<std::size_t> rankDestination(const Game& game, const Participant& actor,
                                           const Pile* pile) {
  const Participant& other = getOtherActor(game, actor);
  // The index is the rank: the actor's discard pile has 0, the stack 1, and the actor's own
  // destroy pile 9, above everything on the other side. Reordering the list changes which request
  // wins in upgradeDestination.
  const std::array lowestFirst{&actor.discardPile, &actor.stack,       &actor.drawPile,
                               &actor.removePile,  &other.discardPile, &other.stack,
                               &other.drawPile,    &other.removePile,  &other.destroyPile,
                               &actor.destroyPile};
  return indexOf(lowestFirst, pile);
}

// Even a card bound for a hidden pile is first put on the table and raised, so that it can be seen
// before it goes.
void showNewCard(Game& game, Card& card, const Pile& pile) {
  const bool staysOnTable = isVisiblePile(game, pile);
  matchView().cardCreated(card, staysOnTable);
  activateCard(game, card, RowSide::right);
  matchView().cardRaised(card);
  if (staysOnTable) {
    removeCardFromActive(game, card);
  } else {
    moveCardOffscreen(game, card, pile);
  }
}

}  // namespace

bool moveCard(Game& game, const Cause& cause, Participant& receiver, Card& card, Pile* source,
              Pile& destination, CardPosition position, Notify notify,
              const CopySource& copySource) {
  MODDABLE(moveCard, game, cause, receiver, card, source, destination, position, notify,
           copySource);
  // The caller gives a plain reference, so this pointer keeps the card alive to the end, even if a
  // card that hears of the move has it dropped from its pile.
  const CardPtr kept = card.shared_from_this();
  if (refuses(card, cause)) return false;
  if (source && !source->holds(card)) {
    rkLog("******** Notice: moveCard() cannot find the card", card.name, "in pile",
          getPileName(game, source));
    return false;
  }
  // Has to come before the insertion, or the pile would hold the card twice for a while.
  if (source == &destination) return false;

  putInto(game, destination, position, kept);
  if (source) {
    takeOutOf(game, *source, destination, card);
  } else {
    rkLog("* Created", card.name, "into", getPileName(game, &destination));
  }
  // The others hear of the move last, when both piles already show the result.
  if (notify == Notify::yes) {
    notifyCardMoved(game, cause.actor.get(), cause, receiver, card, source, destination,
                    copySource);
  }
  return true;
}

void moveCardOffscreen(Game& game, Card& card, const Pile& destination) {
  MODDABLE(moveCardOffscreen, game, card, destination);
  matchView().cardLeftTable(card, destination);
  for (Participant* side : {game.player.get(), game.enemy.get()}) {
    // The side is found by whose destroy pile it is, not by who caused the move.
    if (&destination == &side->destroyPile) destroyCardFromDeckDuringMatch(*side, card);
  }
  removeCardFromActive(game, card);
}

void upgradeDestination(Game& game, Participant& actor, Pile& pile) {
  MODDABLE(upgradeDestination, game, actor, pile);
  Nullable<Pile>& destination = game.action.destination;
  // An absent rank compares lower than any other and equal to itself, so the first request is
  // taken whatever the pile. After that a tie goes to the newer request: a stack (1) gives way to
  // a draw pile (2), but not to a discard pile (0).
  if (rankDestination(game, actor, &pile) >= rankDestination(game, actor, destination.get())) {
    destination = sharePile(game, pile);
  }
}

void discardPlayerStack(Alerting& alerting, const IndexFilter& filter) {
  MODDABLE(discardPlayerStack, alerting, filter);
  Participant& owner = alerting.actor;
  processPile(owner.stack, filter, [&](Card& card) {
    moveCard(alerting.game, alerting.cause(), owner, card, &owner.stack, owner.discardPile);
  });
}

// The hand is that of `actor`, which need not be the side that the alerting belongs to.
void discardPlayerHand(Alerting& alerting, Participant& actor, const Pile* ignoreList,
                       Notify notify) {
  MODDABLE(discardPlayerHand, alerting, actor, ignoreList, notify);
  const Cause cause = alerting.cause();
  processPile(actor.hand, isNotInList(ignoreList), [&](Card& card) {
    moveCard(alerting.game, cause, actor, card, &actor.hand, actor.discardPile, CardPosition::atEnd,
             notify);
  });
}

CardPtr createNewCard(Game& game, const Cause& cause, Participant& receiver, Card& card, Pile& pile,
                      CardPosition pilePosition, bool addAnimation, int position,
                      const CopySource& copySource) {
  MODDABLE(createNewCard, game, cause, receiver, card, pile, pilePosition, addAnimation, position,
           copySource);
  // The limit matters only when the receiver's own hand was asked for; other piles take the card
  // at the position given.
  const bool overflows = &pile == &receiver.hand && handIsFull(game, receiver);
  Pile& destination = overflows ? receiver.drawPile : pile;

  const CardPtr created = cloneCard(card);
  // Cards that are not shots keep the position they were given, even when it is not a player's.
  const bool needsPlayer = created->is(CardTypes::Shot) && !isPlayerPosition(position);
  created->position = needsPlayer ? randomPlayerPosition() : position;
  if (copySource) created->origin = Origin::temporary;
  // The animation comes before the move and is told the real destination, so a card that overflows
  // is seen going to the draw pile. With no source, moveCard does not take the card off the table
  // itself.
  if (addAnimation) {
    created->playerName = getPlayerNameForCard(*receiver.originalTeam, *created);
    showNewCard(game, *created, destination);
  }
  moveCard(game, cause, receiver, *created, nullptr, destination,
           overflows ? CardPosition::atStart : pilePosition, Notify::yes, copySource);
  return created;
}

CardPtr createOwnCard(Alerting& alerting, Card& entry, Pile& pile, CardPosition pilePosition,
                      int position) {
  return createNewCard(alerting.game, alerting.cause(), alerting.actor, entry, pile, pilePosition,
                       true, position, fromNothing);
}

void describe(Enumerators<Notify>& choices) {
  choices.asFlag();
  choices.add("no", Notify::no);
  choices.add("yes", Notify::yes);
}

}  // namespace marrowick
