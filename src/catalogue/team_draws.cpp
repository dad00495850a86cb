// Team cards that bring more cards into the hand, most of them from the stack.

#include <utility>

#include "catalogue/effects.h"
#include "catalogue/entries.h"

namespace marrowick {
namespace {

using namespace Param;

// Compares addresses, so a second copy of the same card counts as another card. An empty hand also
// gives true, which makes the answer right whether or not the card has already left the hand.
bool holdsNothingBut(const Pile& hand, const Card& card) {
  return !hand.findFirst([&](const Card& other) { return &other != &card; });
}

// Chooses between the two ways assistantCoach can work. If the hand is empty apart from this card,
// it draws at once and never goes through TStack::onCardStart. With even one other card in hand it
// is stacked, and drawOnceHandIsEmpty takes over.
void drawNowOrWaitOnStack(Alerting& self, const Targets& targets) {
  if (holdsNothingBut(self.actor.hand, self.card)) {
    TCardDraw::onCardPlay(self, targets);
  } else {
    TStack::onCardStart(self, self.actor, self.card, targets);
  }
}

// Checked as a card ends while this one is stacked. The played card is left out of the count
// because it may still be in the hand at that point; otherwise the last card of a hand could fail
// to trigger the draw.
void drawOnceHandIsEmpty(Alerting& self, Card& played) {
  if (!holdsNothingBut(self.actor.hand, played)) return;
  TCardDraw::onCardPlay(self, {});
  // Leaving the stack is what limits the effect to one draw. If this were dropped, the card would
  // draw again whenever the hand ran empty.
  TStack::discardUsed(self.cause(), self, Notify::yes);
}

Card assistantCoach() {
  return {
      .name = tr("Assistant Coach", "card name"),
      .cardType = CardTypes::Team,
      .cost = 0,
      .ai = 50,
      .params = {draw(3)},
      .drop = {.tier = 4, .scope = Drop::team, .maxCPU = 2, .maxHuman = 10},
      .gfx = {.cut = ArtCut::bottom},
      .isPassiveEffect = true,
      .description =
          [](const Card& card, bool) {
            return TextLines{
                TDescriptions::stack(),
                nf(card.param(DRAW), "Next time you have no cards in hand, draw # card.",
                   "Next time you have no cards in hand, draw # cards.")};
          },
      .hooks = {.onCardStart = whenPlayed(drawNowOrWaitOnStack),
                .onCardEnd = fromStack(drawOnceHandIsEmpty)},
  };
}

// Sets the flag without looking at whose turn starts or whether the card is stacked. Those
// questions are settled later, by whenOwnerPlays and by the isStacked test in drawCostOfFirstCard.
void awaitFirstCard(Alerting& self, Participant&) {
  self.card.state.isFirstCardThisTurn = true;
}

void drawCostOfFirstCard(Alerting& self, Card& played) {
  // Reads and clears the flag in one step, before the stack test, so a play uses up the chance
  // even when this card is not stacked. A state that was never set counts as false.
  const bool isFirst = std::exchange(self.card.state.isFirstCardThisTurn, false).value_or(false);
  // Uses costToPlay rather than cost. A first card with costToPlay 2 leads to two draws; one with
  // 0 leads to none, and later cards that turn do not make up for it.
  if (isFirst && self.isStacked()) drawCardByCard(self.game, self.actor, played.costToPlay);
}

// The flag starts as true so that a card that comes into play before its first turn start can
// still count a first card.
Card tripleDouble() {
  return {
      .name = tr("Triple Double", "ten or more in three statistics in one game"),
      .cardType = CardTypes::Team,
      .cost = 3,
      .ai = 99,
      .drop = {.tier = 1, .scope = Drop::team, .maxCPU = 2, .maxHuman = 2},
      .state = {.isFirstCardThisTurn = true},
      .description =
          [](const Card&, bool) {
            return TextLines{
                TDescriptions::stack(),
                tr("Draw as many cards as the cost of the first card you play each turn.")};
          },
      .hooks = {.onTurnStart = awaitFirstCard,
                .onCardStart = TStack::onCardStart,
                .onCardEnd = whenOwnerPlays(drawCostOfFirstCard)},
  };
}

// Puts back the earlier value instead of plain false, so a caller that had already blocked the
// sound keeps it blocked after this draw.
void drawSilently(Alerting& self, const Targets& targets) {
  const bool wasSilent = std::exchange(self.game.blockDrawSfx, true);
  TCardDraw::onCardPlay(self, targets);
  self.game.blockDrawSfx = wasSilent;
}

// At 149 seconds left in the period the rating is 1, at 150 it is 99. This looks at the current
// period, whichever one it is.
void rateAnalytics(Card& card, Game& game, Participant&) {
  card.ai = getSecondsLeftInPeriod(game) < 150 ? 1 : 99;
}

// The draw runs through fromStackOnOwnTurn, so playing the card does no more than stack it. The
// first extra card comes at a later turn start of the owner.
Card analytics() {
  return {
      .name = tr("Analytics", "the study of statistics"),
      .cardType = CardTypes::Team,
      .cost = 4,
      .ai = 99,
      .params = {draw(1)},
      .drop = {.tier = 2, .scope = Drop::team, .maxCPU = 0, .maxHuman = 2},
      .isPassiveEffect = true,
      .description =
          [](const Card& card, bool) {
            return TextLines{TDescriptions::stack(), nf(card.param(DRAW), "Draw +# card each turn.",
                                                        "Draw +# cards each turn.")};
          },
      .hooks = {.onTurnStart = fromStackOnOwnTurn(drawSilently),
                .onCardStart = TStack::onCardStart},
      .computeAI = guarded(rateAnalytics),
  };
}

void rateAnalyticsSpecial(Card& card, Game& game, Participant&) {
  const PeriodTime time = getSecondsAndPeriod(game.gameClock, Border::startsPeriod);
  // The special card is destroyed at halftime, so just the end of period 2 matters: 249 seconds
  // left there gives 1, while 100 seconds left in period 1 still gives 99.
  const bool isHalftimeNear = time.period == 2 && time.secondsLeft < 250;
  card.ai = isHalftimeNear ? 1 : 99;
}

// Both the turn-start hook and the rating differ from analytics. The draw goes straight to
// TCardDraw::onCardPlay, without the sound block of drawSilently, and draws 2.
Card analyticsSpecial() {
  Card card = specialOf("analytics");
  card.cost = 3;
  card.params = {draw(2), essential()};
  card.drop.maxHuman = 1;
  card.hooks.onTurnStart = fromStackOnOwnTurn(TCardDraw::onCardPlay);
  card.computeAI = guarded(rateAnalyticsSpecial);
  return destroyedAtHalftime(card);
}

// Two jobs share onCardStart: stacking this card when it is played, and drawing when the owner
// starts a Hindrance while it is stacked. Assigning another effect to this hook has to keep both.
Card clutch() {
  return {
      .name = tr("Clutch", "playing well under pressure"),
      .cardType = CardTypes::Team,
      .cost = 2,
      .ai = 97,
      .params = {draw(1)},
      .drop = {.tier = 3, .scope = Drop::both, .maxCPU = 1, .maxHuman = 5},
      .isPassiveEffect = true,
      .description =
          [](const Card& card, bool) {
            return TextLines{
                TDescriptions::stack(),
                nf(card.param(DRAW), "Draw # card whenever you play a {Hindrance:Hindrance}",
                   "Draw # cards whenever you play a {Hindrance:Hindrance}")};
          },
      .hooks = {.onCardStart =
                    inOrder(TStack::onCardStart,
                            fromStackWhenOwnerPlays(CardTypes::Hindrance, TCardDraw::onCardPlay))},
  };
}

// Fits the draw to the handler that fromStackWhenHindranceIsDrawn takes. The number drawn comes
// from this card, not from the Hindrance.
void drawForHindrance(Alerting& self, Card&) {
  TCardDraw::onCardPlay(self, {});
}

// Reacts to a Hindrance being drawn, where clutch reacts to one being played, so it listens to
// onCardMoved and not to onCardStart.
Card persistence() {
  return {
      .name = tr("Persistence", "not giving up"),
      .cardType = CardTypes::Team,
      .cost = 2,
      .ai = 90,
      .params = {draw(1)},
      .drop = {.tier = 2, .scope = Drop::team, .maxCPU = 1, .maxHuman = 1},
      .isPassiveEffect = true,
      .description =
          [](const Card& card, bool) {
            return TextLines{
                TDescriptions::stack(),
                nf(card.param(DRAW), "Whenever you draw a {Hindrance:Hindrance}, draw # card.",
                   "Whenever you draw a {Hindrance:Hindrance}, draw # cards.")};
          },
      .hooks = {.onCardStart = TStack::onCardStart,
                .onCardMoved = fromStackWhenHindranceIsDrawn(drawForHindrance)},
  };
}

// Neither the moved card nor the pile it came from is looked at, so a removal from the hand counts
// as much as one from the stack.
void drawWhenOwnerRemoves(Alerting& self, const Cause& cause, Participant&, Card&, Pile*,
                          Pile& destination, const CopySource&) {
  // A move can have no actor behind it. The pointer is tested before it is dereferenced, and such
  // a move does not count as the owner's.
  const bool isByOwner = cause.actor && self.isOwner(*cause.actor);
  // Piles are compared by address, so the opponent's removePile does not match even if its
  // contents are equal.
  if (self.isStacked() && isByOwner && &destination == &self.actor.removePile) {
    TCardDraw::onCardPlay(self, {});
  }
}

Card nextManUpMentality() {
  return {
      .name = tr("Next Man Up Mentality", "substitutes are ready to step in"),
      .cardType = CardTypes::Team,
      .cost = 5,
      .ai = 97,
      .params = {draw(1)},
      .drop = {.tier = 2, .scope = Drop::team, .maxCPU = 1, .maxHuman = 3},
      .gfx = {.shotIsRight = true, .cut = ArtCut::bottom},
      .isPassiveEffect = true,
      .description =
          [](const Card& card, bool) {
            return TextLines{
                TDescriptions::stack(),
                nf(card.param(DRAW), "Draw # card whenever you {removed:remove} one of your cards",
                   "Draw # cards whenever you {removed:remove} one of your cards")};
          },
      .hooks = {.onCardStart = TStack::onCardStart, .onCardMoved = drawWhenOwnerRemoves},
  };
}

// Works once per stay on the stack: it hands out an Action card and then discards itself. Unlike
// drawWhenOwnerRemoves it does not ask who caused the removal, so one caused by the opponent
// counts too.
void replaceRemovedCard(Alerting& self, const Cause& cause, Participant&, Card& moved, Pile*,
                        Pile& destination, const CopySource&) {
  Participant& owner = self.actor;
  // The card must not answer its own removal, hence the isCard test.
  if (!self.isStacked() || self.isCard(moved) || &destination != &owner.removePile) return;
  Card* action = randomCardOfType(self.game, CardTypes::Action);
  // Leaving here, before anything has changed, keeps the card stacked and ready for the next
  // removal.
  if (!action) return;
  activateCard(self.game, self.card, RowSide::left);
  // Without a copy source, the new card looks like one of the deck's own.
  createNewCard(self.game, self.cause(), owner, *action, owner.hand, CardPosition::atEnd,
                /*addAnimation=*/true, teamPosition, std::nullopt);
  // This move ends in the discardPile, so the hook cannot be set off again by it: the destination
  // test above turns it away.
  moveCard(self.game, cause, owner, self.card, &owner.stack, owner.discardPile, CardPosition::atEnd,
           Notify::no);
}

Card triangleOffense() {
  return {
      .name = tr("Triangle Offense", "basketball tactic"),
      .cardType = CardTypes::Team,
      .cost = 0,
      .ai = 90,
      .drop = {.tier = 4, .scope = Drop::team, .maxCPU = 1, .maxHuman = 2},
      .description =
          [](const Card&, bool) {
            return TextLines{TDescriptions::stack(),
                             tr("Next time your card gets {removed:removed}, add a random "
                                "{Action:Action} to your hand")};
          },
      .hooks = {.onCardStart = TStack::onCardStart, .onCardMoved = replaceRemovedCard},
  };
}

void addRandomAssist(Alerting& self, const Targets&) {
  createRandomInHand(self, CardTypes::Assist);
}

// The draw is finished before the random Assist is added, so the two follow the order of the text.
Card backupPointGuard() {
  return {
      .name = tr("Backup Point Guard", "a substitute playmaker"),
      .cardType = CardTypes::Team,
      .cost = 0,
      .ai = 90,
      .params = {draw(1)},
      .drop = {.tier = 5, .scope = Drop::team, .maxCPU = 1, .maxHuman = 2},
      .gfx = {.shotIsRight = true},
      .description =
          [](const Card& card, bool) {
            return TextLines{TDescriptions::draw(card.param(DRAW)),
                             tr("Add a random {Assist:Assist} to your hand."),
                             TDescriptions::removeIfHeld()};
          },
      .hooks = {.onCardPlay = inOrder(TCardDraw::onCardPlay, addRandomAssist),
                .onTurnEnd = TActions::removeIfHeld},
  };
}

// Draws at the current cost and then raises it, so the first play is free and the second costs 1
// if nothing else changes it. After two plays the cost is 2, the value passed as ifCost along with
// the lower rating of 20.
Card substitution() {
  return {
      .name = tr("Substitution", "replacing a player"),
      .cardType = CardTypes::Team,
      .cost = 0,
      .ai = 88,
      .params = {instant(), draw(3)},
      .drop = {.tier = 3, .scope = Drop::team, .maxCPU = 1, .maxHuman = 1},
      .gfx = {.cut = ArtCut::bottom},
      .description =
          [](const Card& card, bool) {
            return TextLines{TDescriptions::draw(card.param(DRAW)), tr("Cost +1")};
          },
      .hooks = {.onCardPlay = inOrder(TCardDraw::onCardPlay, raiseOwnCost)},
      .computeAI = TBurden::computeAI({.ai = 88, .ifCost = 2, .thenAI = 20}),
  };
}

}  // namespace

// Registers the functions, not finished cards. The key "analytics" is also what analyticsSpecial
// passes to specialOf, so the two strings must stay equal.
void addDrawingTeamCards() {
  addEntries({
      {"assistantCoach", assistantCoach},
      {"tripleDouble", tripleDouble},
      {"analytics", analytics},
      {"analyticsSpecial", analyticsSpecial},
      {"clutch", clutch},
      {"persistence", persistence},
      {"nextManUpMentality", nextManUpMentality},
      {"triangleOffense", triangleOffense},
      {"backupPointGuard", backupPointGuard},
      {"substitution", substitution},
  });
}

}  // namespace marrowick
