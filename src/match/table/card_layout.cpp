/*
 * Works out where each card of the two stacks and hands belongs and queues its move there.
 * `layOutTable` first settles which card covers which, then goes through the piles, and last lifts
 * the End-turn button if no card is selected. `lastPlaces` links one layout to the next: it holds
 * where each card was last sent, so cards already there can be left alone. Whatever moves a card
 * by other means must erase its entry, as `pickUp` does.
 */
#include "match/table/card_layout.h"

#include "core/lists.h"
#include "core/scripting/moddable.h"
#include "engine/scene/actors.h"
#include "engine/scene/transitions.h"
#include "match/match_screen.h"
#include "match/table/card_motion.h"
#include "rules/match/sounds.h"
#include "widgets/cards/card_actor.h"
#include "widgets/sounds.h"

namespace marrowick {
namespace {

constexpr double glideSeconds = 0.1;

bool isSelected(const Card& card) {
  // The first test matters when nothing is selected: without it, a card that has no actor would
  // equal the empty `selectedCard` and count as selected.
  return card.actorID && card.actorID == matchScreen().selectedCard;
}

CardRow rowOf(const Pile& pile) {
  return {.count = length(pile), .selected = pile.findFirst(isSelected)};
}

/// The actor's position alone cannot tell: steps that will move it may still be waiting.
bool restsAt(ActorId card, const CardPlace& place) {
  const auto& lastPlaces = matchScreen().lastPlaces;
  const auto last = lastPlaces.find(card);
  // Both tests are needed. The record says where the card was sent, even if it is still on its
  // way, and the position says where it is now. A card in mid-flight fails the second and is sent
  // again.
  return last != lastPlaces.end() && last->second == place && rkGetPosition(card) == place.position;
}

/// The selected card snaps to its place, so that it follows the pointer without delay.
void glide(const Card& card, const CardPlace& place, Interpolation curve = Interpolation::none) {
  // Noted when the move is queued, not when the card arrives.
  matchScreen().lastPlaces[card.actorID] = place;
  queueMove(card.actorID, place, {isSelected(card) ? 0 : glideSeconds, curve});
}

void glideIfAway(const Card& card, const CardPlace& place) {
  if (!restsAt(card.actorID, place)) glide(card, place);
}

}  // namespace

void layOutTable(const Game& game, CardLayout layout) {
  const GroupScope whole;
  if (layout.oneByOne) {
    rkTransitionSequence();
  } else {
    rkTransitionParallel();
  }
  setCardDrawOrder(game);
  positionStack(game.enemy->stack, enemyStackY);
  positionEnemyHand(layout.updateCosts);
  positionStack(game.player->stack, playerStackY);
  positionPlayerHand(layout);

  // The End-turn button shares the cards' layer, so that only a selected card can cover it.
  const MatchScreen& screen = matchScreen();
  if (!screen.selectedCard) {
    queueRaise(screen.endTurnButton.holder);
    queueRaise(screen.endTurnButton.shortcut);
  }
}

void setCardDrawOrder(const Game& game) {
  MODDABLE(setCardDrawOrder, game);
  const MatchScreen& screen = matchScreen();
  // Each raise goes to the very top, so this list runs from the bottom up: the player's hand ends
  // above the enemy's, and both hands above the stacks.
  for (const Pile* pile :
       {&game.enemy->stack, &game.player->stack, &game.enemy->hand, &game.player->hand}) {
    for (const CardPtr& card : *pile) {
      activateCardIdleAnimation(card.get(), isSelected(*card));
      if (!isSelected(*card)) queueRaise(card->actorID);
    }
  }
  const auto isPlayed = [&](const Card& card) {
    return card.actorID == screen.currentCardPlayedID;
  };
  // The played card belongs above the hands while it is in the centre. Once it lies in a stack it
  // keeps its place among the cards there. The first test covers the time when no card is being
  // played.
  if (rkActorExists(screen.currentCardPlayedID) && !game.enemy->stack.findFirst(isPlayed) &&
      !game.player->stack.findFirst(isPlayed)) {
    queueRaise(screen.currentCardPlayedID);
  }
  // Raised after everything else, since the loop above passed it over.
  if (screen.selectedCard) queueRaise(screen.selectedCard);
}

void positionStack(const Pile& pile, double y) {
  MODDABLE(positionStack, pile, y);
  const CardRow row = rowOf(pile);
  for (Index index; index < pile.size(); ++index) {
    const Card& card = *pile[index];
    // Keeps the knock behind the glide, even when the layout around it runs in parallel.
    const Sequence putDown;
    glideIfAway(card, placeInStack(row, index, y));
    // Erasing gives 1 the first time and 0 after that, so a card knocks once for each time it was
    // noted, and not at every layout.
    if (matchScreen().stackSfx.erase(card.actorID) > 0) sfx(std::string(sounds::knock));
  }
}

void positionPlayerHand(CardLayout layout) {
  MODDABLE(positionPlayerHand, layout);
  const Pile& hand = currentGame().player->hand;
  const CardRow row = rowOf(hand);
  const GroupScope fan;
  if (!layout.oneByOne) rkTransitionParallel();
  for (Index index; index < hand.size(); ++index) {
    transitionVisible(hand[index]->actorID, true);
    // Sent without asking whether the card is there already, unlike in the stacks.
    glide(*hand[index], placeInFan(row, index), Interpolation::sinOut);
  }
}

void positionEnemyHand(bool updateCosts) {
  MODDABLE(positionEnemyHand, updateCosts);
  const Pile& hand = currentGame().enemy->hand;
  const CardRow row = rowOf(hand);
  for (Index index; index < hand.size(); ++index) {
    transitionVisible(hand[index]->actorID, true);
    // A layout that updates costs sends every card of the row, even those at rest. Otherwise only
    // the cards that are out of place move.
    if (updateCosts) {
      glide(*hand[index], placeInRow(row, index));
    } else {
      glideIfAway(*hand[index], placeInRow(row, index));
    }
  }
}

}  // namespace marrowick
