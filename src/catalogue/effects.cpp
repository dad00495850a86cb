/*
 * Supplies the building blocks from which catalogue entries put their hooks together. One group of
 * functions takes an effect and returns a hook that first tests the moment: who is playing,
 * whether the card is stacked, and which card is concerned. These wrap one another, so
 * fromStackWhenOwnerPlays goes through fromStack and whenOwnerPlays, and a change to an inner test
 * reaches the outer ones. Returned hooks hold their arguments by value, because they outlive the
 * call that made them. The remaining functions do the work itself, reading amounts from the card's
 * parameters and creating or moving cards in the piles.
 */
#include "catalogue/effects.h"

#include "core/text.h"

namespace marrowick {

using namespace Param;

PlayEventHook whenPlayed(Effect effect) {
  return [effect](Alerting& self, Participant&, Card& played, const Targets& targets) {
    if (self.isCard(played)) effect(self, targets);
  };
}

// Leaves out the card's own play, so a card that stacks itself does not react to itself in the
// same event.
PlayEventHook whenOwnerPlays(Reaction reaction) {
  return [reaction](Alerting& self, Participant& playingSide, Card& played, const Targets&) {
    if (self.isOwner(playingSide) && !self.isCard(played)) reaction(self, played);
  };
}

// The test for being stacked is made when the event arrives, so a card starts and stops reacting
// as it enters and leaves the stack.
PlayEventHook fromStack(Reaction reaction) {
  return whenOwnerPlays([reaction](Alerting& self, Card& played) {
    if (self.isStacked()) reaction(self, played);
  });
}

PlayEventHook fromStackWhenOwnerPlays(CardTypes type, Effect effect) {
  return fromStack([type, effect](Alerting& self, Card& played) {
    if (played.is(type)) effect(self, {});
  });
}

TurnHook fromStackOnOwnTurn(Effect effect) {
  return [effect](Alerting& self, Participant& whoseTurn) {
    if (self.isStacked() && self.isOwner(whoseTurn)) effect(self, {});
  };
}

// Recognises a draw by comparing the address of the destination with that of the owner's hand. The
// source pile is ignored, so a hindrance created straight into the hand counts as well.
MoveHook fromStackWhenHindranceIsDrawn(Reaction reaction) {
  return [reaction](Alerting& self, const Cause&, Participant& receiver, Card& moved, Pile*,
                    Pile& destination, const CopySource&) {
    const bool isDrawn = self.isOwner(receiver) && &destination == &self.actor.hand;
    if (self.isStacked() && isDrawn && moved.is(CardTypes::Hindrance)) reaction(self, moved);
  };
}

PlayEventHook removedWhenPlayed() {
  return withPlayedCard(TActions::setCardForSelfRemoval);
}

PlayEventHook destroyedWhenPlayed() {
  return withPlayedCard(TActions::setCardForSelfDestruction);
}

PlayEventHook returnsToTopOfDrawPile() {
  return withPlayedCard(TActions::prepareOnTop);
}

// Works on its own copy of the card. The old description is moved into the capture before the new
// one is assigned, so the new one calls the old and adds a line.
Card destroyedAtHalftime(Card card) {
  card.description = [own = card.description](const Card& shown, bool duringBattle) {
    TextLines lines = own(shown, duringBattle);
    lines.push_back(TDescriptions::destroyIfStackedAtHalfime());
    return lines;
  };
  // This replaces the hook, so a card passed in with its own onTurnEnd loses it.
  card.hooks.onTurnEnd = TStack::destroyAtHalfime;
  return card;
}

// Sets costToPlay alone. The card's cost and costThisTurn are kept, so its normal price is still
// known once the stacked card is gone.
CostHook ownCardsAreFree(CardTypes type) {
  return [type](Alerting& self, Alerting& priced) {
    if (self.isStacked() && self.isOwner(priced.actor) && priced.isHeld() && priced.card.is(type)) {
      priced.card.costToPlay = 0;
    }
  };
}

// POINTS is read only after the card is known to be a shot. The surcharge is added to the current
// price, so hooks add up: with two surcharges of 3, a shot costing 1 costs 7.
CostHook opponentShotsCostMore(int shotPoints, int surcharge) {
  return [shotPoints, surcharge](Alerting& self, Alerting& priced) {
    if (!self.isStacked() || self.isOwner(priced.actor) || !priced.isHeld()) return;
    if (priced.card.is(CardTypes::Shot) && priced.card.param(POINTS) == shotPoints) {
      priced.card.costToPlay += surcharge;
    }
  };
}

void boostItself(Alerting& self, const Targets&) {
  TActions::boost(self.game, self.actor, self.card);
}

void raiseOwnCost(Alerting& self, const Targets&) {
  self.card.setCost(self.card.cost + 1);
}

// A card without a statistics hook is passed over, as calling an empty function would throw.
void creditOwnStatistic(Alerting& self, const Targets&) {
  if (self.card.hooks.onUpdateStats) self.card.hooks.onUpdateStats(self.card, self.actor);
}

void addToShotClock(Alerting& self, const Targets&) {
  addShotClock(self.game, self.card.param(SHOTCLOCK));
}

void pullShots(Alerting& self, const Targets&) {
  TCardDraw::pullIntoHand(self, self.card.param(DRAW), TFilter::isShot);
}

void discardOpponentDefense(Alerting& self, const Targets&) {
  discardFromOpponentStack(self, TFilter::isType(CardTypes::Defense));
}

Effect leverageCards(CardTypes type) {
  return
      [type](Alerting& self, const Targets&) { TActions::leverage(self, TFilter::isType(type)); };
}

void gainStamina(Alerting& self, int amount) {
  addEnergy(self.game, self.cause(), self.actor, amount);
}

void createInHand(Alerting& self, std::string_view id, int position) {
  createOwnCard(self, cardEntry(id), self.actor.hand, CardPosition::atEnd, position);
}

void prepareCard(Alerting& self, std::string_view id, int position) {
  createOwnCard(self, cardEntry(id), self.actor.drawPile, CardPosition::atStart, position);
}

void planCard(Alerting& self, std::string_view id, int position) {
  createOwnCard(self, cardEntry(id), self.actor.drawPile, CardPosition::shuffle, position);
}

Card* randomCardOfType(const Game& game, CardTypes type) {
  return TCardDraw::randomCard([type](const Card& entry) { return entry.is(type); }, &game);
}

// Does nothing when no entry of that type can be found.
void createRandomInHand(Alerting& self, CardTypes type) {
  if (Card* entry = randomCardOfType(self.game, type)) {
    createOwnCard(self, *entry, self.actor.hand, CardPosition::atEnd);
  }
}

void pickIntoHand(Alerting& self, Pile& source) {
  selectCards(self, self.actor, source, {},
              TCardDraw::aiScoreToDrawBestCard(&findTemplateCard(self.card)),
              TCardDraw::drawFromInvisiblePileIntoHand(self.game, source, self.actor));
}

void showAndDiscard(Alerting& self, Participant& side, Card& card, Pile& source) {
  activateCard(self.game, card, RowSide::left);
  moveCard(self.game, self.cause(), side, card, &source, side.discardPile);
}

// At most one card is discarded per call, even if several pass the filter. An empty result leaves
// the stack untouched and answers false.
bool discardFromOpponentStack(Alerting& self, const IndexFilter& filter) {
  Participant& opponent = self.opponent();
  const std::optional<Index> first = opponent.stack.findFirst(filter);
  if (first) showAndDiscard(self, opponent, *opponent.stack[*first], opponent.stack);
  return first.has_value();
}

// The card that causes the move stays in the hand. An empty filter lets all the others through,
// and it has to be tested first because it cannot be called.
void moveRestOfHand(Alerting& self, Pile& destination, const CardFilter& filter) {
  const auto isMoved = [&](std::optional<Index>, const Card& card) {
    return !self.isCard(card) && (!filter || filter(card));
  };
  processPile(self.actor.hand, isMoved, [&](Card& card) {
    moveCard(self.game, self.cause(), self.actor, card, &self.actor.hand, destination);
  });
}

// The lasting cost field is not touched, which is what keeps the reduction to this turn. Lowering
// costToPlay as well makes it count for the current price.
void reduceCostThisTurn(Card& card, int amount) {
  reduceCost(card, CostField::costThisTurn, amount);
  reduceCost(card, CostField::costToPlay, amount);
}

void reduceAllCosts(Card& card, int amount) {
  reduceCost(card, CostField::cost, amount);
  reduceCostThisTurn(card, amount);
}

// Keeps the three cost fields in step. Raising cost alone would leave the prices for this turn and
// this play as they were.
void raiseAllCosts(Card& card, int amount) {
  card.cost += amount;
  card.costThisTurn += amount;
  card.costToPlay += amount;
}

bool holdsCard(const Pile& pile, std::string_view id) {
  return pile.countCopies(id) > 0;
}

bool holdsType(const Pile& pile, CardTypes type) {
  return pile.findFirst([type](const Card& card) { return card.is(type); }).has_value();
}

// A side with 58 points against 60 gets -2, and a tie gives 0.
int getLead(const Game& game, const Participant& side) {
  return side.score - getOtherActor(game, side).score;
}

// A tie counts as not leading, so it gives 0 as well.
double idlePriority(const Game& game, const Participant& side) {
  return getLead(game, side) > 0 ? 1 : 0;
}

std::string pullShotsLine(const Card& card) {
  return nf(card.param(DRAW), "{pull:Pull} # {Shot:Shot}.", "{pull:Pull} # {Shot:Shots}.");
}

std::string discardOpponentDefenseLine() {
  return tr("{discard:Discard} {stack:stacked} opponent {Defense:Defense}");
}

// Replaces each # in the line, so a text with two of them shows the same number twice. With 1,
// "Cost +#" becomes "Cost +1".
std::string withNumber(std::string_view line, int number) {
  return stringReplaceAll(line, "#", std::to_string(number));
}

}  // namespace marrowick
