// Team cards that give stamina, at once or turn after turn.

#include "catalogue/effects.h"
#include "catalogue/entries.h"
#include "core/lists.h"
#include "core/text.h"

namespace marrowick {
namespace {

using namespace Param;

// Used both to raise cards and to count them for the rating, so energyDrink is rated by the same
// test that picks the cards it improves.
bool givesStamina(const Card& card) {
  return card.param(ENERGY) > 0;
}

// Matches on the card key, not its type. The limit of 1 is written here and not read from the
// card's params, so a change there alone has no effect on this step.
void pullRebound(Alerting& self, const Targets&) {
  TCardDraw::pullIntoHand(self, 1, [](const Card& card) { return card.is("rebound"); });
}

// Runs after pullRebound, so a rebound that has just come into the hand is raised too if it gives
// stamina. A card with 3 goes to 5, and repeated plays add up.
void raiseStaminaOfHand(Alerting& self, const Targets&) {
  processPile(self.actor.hand, {}, [&](Card& card) {
    if (!givesStamina(card)) return;
    // The same 2 is written out in the text of energyDrink, so change them together.
    card.addToParam(ENERGY, 2);
    activateCard(self.game, card, RowSide::right);
    matchView().descriptionChanged(card, Showing::queued);
  });
}

// Adds 2 for each card that would be raised: three such cards in hand give 105. A rebound yet to
// be pulled is not counted.
void rateEnergyDrink(Card& card, Game&, Participant& side) {
  card.ai = 99 + 2 * side.hand.countMatching(givesStamina);
}

Card energyDrink() {
  return {
      .name = tr("Energy Drink", "card name"),
      .cardType = CardTypes::Team,
      .cost = 2,
      .ai = 99,
      .params = {pull(1)},
      .drop = {.tier = 4, .scope = Drop::team, .maxCPU = 4, .maxHuman = 10},
      .description =
          [](const Card&, bool) {
            return TextLines{tr("{pull:Pull} a [card:rebound]."),
                             tr("+2 to {stamina:Stamina}[gfx:NRG] effect on cards in your hand."),
                             TDescriptions::remove()};
          },
      .hooks = {.onCardStart = removedWhenPlayed(),
                .onCardPlay = inOrder(pullRebound, raiseStaminaOfHand)},
      .computeAI = guarded(rateEnergyDrink),
  };
}

// Lets the stack exit be chained as the last step of inOrder, which loadManagement needs to pay
// out a single time.
void leaveStack(Alerting& self, const Targets&) {
  TStack::discardUsed(self.cause(), self, Notify::no);
}

// Spreads its effect over two turns. Playing it draws a card and stacks it; at the owner's next
// turn start it gives 5 stamina and leaves the stack.
Card loadManagement() {
  return {
      .name = tr("Load Management", "resting players to keep them fresh"),
      .cardType = CardTypes::Team,
      .cost = 1,
      .ai = 89,
      .params = {instant(), energy(5), draw(1)},
      .drop = {.tier = 5, .scope = Drop::team, .maxCPU = 2, .maxHuman = 2, .minlevel = 3},
      .gfx = {.shotIsRight = true},
      .description =
          [](const Card& card, bool) {
            return TextLines{TDescriptions::draw(card.param(DRAW)), TDescriptions::stack(),
                             TDescriptions::staminaNextTurn(card.param(ENERGY))};
          },
      .hooks = {.onTurnStart = fromStackOnOwnTurn(inOrder(TEnergy::onCardPlay, leaveStack)),
                .onCardStart = TStack::onCardStart,
                .onCardPlay = TCardDraw::onCardPlay},
  };
}

// The text holds two numbers, but nf fills in just the one for #, which also picks singular or
// plural. The [ENERGY] mark is replaced afterwards, so translations must keep it as it is. With
// draw 2 and energy 3 the line speaks of 3 stamina and 2 cards.
std::string comebackLine(const Card& card) {
  const std::string line = nf(card.param(DRAW),
                              "If your team is trailing: Get [ENERGY] {stamina:Stamina}[gfx:NRG], "
                              "draw # card and increase cost by 1 this turn",
                              "If your team is trailing: Get [ENERGY] {stamina:Stamina}[gfx:NRG], "
                              "draw # cards and increase cost by 1 this turn");
  return stringReplaceAll(line, "[ENERGY]", std::to_string(card.param(ENERGY)), 1);
}

// Captures the effect by value, because the returned function is called long after this one has
// ended. The score is looked at on each play, and a tie, with a lead of 0, does nothing.
Effect ifTrailing(Effect effect) {
  return [effect](Alerting& self, const Targets& targets) {
    if (getLead(self.game, self.actor) < 0) effect(self, targets);
  };
}

// Uses the same test as ifTrailing, so the rating is 0 exactly when a play would have no effect.
void rateComeback(Card& card, Game& game, Participant& side) {
  card.ai = getLead(game, side) < 0 ? 99 : 0;
}

// The burden step sits inside ifTrailing, so a play without effect does not make the card dearer.
// The other two TBurden hooks belong to that step and must stay with it.
Card comeback() {
  return {
      .name = tr("Comeback", "catching up from behind"),
      .cardType = CardTypes::Team,
      .cost = 0,
      .ai = 99,
      .params = {burden(1), energy(3), draw(2)},
      .drop = {.tier = 2, .scope = Drop::team, .maxCPU = 3, .maxHuman = 3},
      .gfx = {.shotIsRight = true},
      .burden = 0,
      .description = [](const Card& card, bool) { return TextLines{comebackLine(card)}; },
      .hooks = {.onCardPlay = ifTrailing(
                    inOrder(TCardDraw::onCardPlay, TEnergy::onCardPlay, TBurden::onCardPlay)),
                .onTurnEnd = TBurden::onTurnEnd,
                .onComputeCost = TBurden::onComputeCost},
      .computeAI = guarded(rateComeback),
  };
}

// The predicate names the cards that go, not those that stay, hence the negation.
void discardAllButShots(Alerting& self, const Targets&) {
  moveRestOfHand(self, self.actor.discardPile,
                 [](const Card& card) { return !card.is(CardTypes::Shot); });
}

// The discard comes last, after the stamina and the boost have been applied to this card.
Card shootingDrill() {
  return {
      .name = tr("Shooting Drill", "basketball practice"),
      .cardType = CardTypes::Team,
      .cost = 1,
      .ai = 6,
      .params = {energy(3)},
      .drop = {.tier = 5, .scope = Drop::team, .maxCPU = 0, .maxHuman = 1},
      .description =
          [](const Card& card, bool) {
            return TextLines{TDescriptions::stamina(card.param(ENERGY)), tr("{boost:Boost}"),
                             tr("{discard:Discard} hand except {Shot:Shots}")};
          },
      .hooks = {.onCardPlay = inOrder(TEnergy::onCardPlay, boostItself, discardAllButShots)},
  };
}

// Does one or the other, never both. With energy 2, three stacked opponent cards give 6 stamina;
// an empty stack gives a draw instead.
void gainForOpponentStackOrDraw(Alerting& self, const Targets& targets) {
  if (const int stacked = length(self.opponent().stack); stacked > 0) {
    gainStamina(self, self.card.param(ENERGY) * stacked);
  } else {
    TCardDraw::onCardPlay(self, targets);
  }
}

// Follows the two branches of gainForOpponentStackOrDraw. One stacked card rates as high as five.
void rateHuddle(Card& card, Game& game, Participant& side) {
  card.ai = getOtherActor(game, side).stack.empty() ? 95 : 101;
}

Card huddle() {
  return {
      .name = tr("Huddle", "the team gathers to talk"),
      .cardType = CardTypes::Team,
      .cost = 0,
      .ai = 95,
      .params = {energy(2), draw(1)},
      .drop = {.tier = 5, .scope = Drop::team, .maxCPU = 1, .maxHuman = 10},
      .description =
          [](const Card& card, bool) {
            return TextLines{
                nf(card.param(ENERGY),
                   "+# {stamina:Stamina}[gfx:NRG] for each {stack:stacked} opponent card.",
                   "+# {stamina:Stamina}[gfx:NRG] for each {stack:stacked} opponent card."),
                nf(card.param(DRAW), "If opponent {stack:stack} is empty, draw # card.",
                   "If opponent {stack:stack} is empty, draw # cards.")};
          },
      .hooks = {.onCardPlay = gainForOpponentStackOrDraw},
      .computeAI = guarded(rateHuddle),
  };
}

// Takes a plain number because its callers show different params: superstar passes ENERGY,
// deluxeLockerRoom passes REMAIN.
std::string staminaEachTurnLine(int amount) {
  return nf(amount, "+# {stamina:Stamina}[gfx:NRG] each turn.",
            "+# {stamina:Stamina}[gfx:NRG] each turn.");
}

Card superstar() {
  return {
      .name = tr("Superstar", "a famous player"),
      .cardType = CardTypes::Team,
      .cost = 3,
      .ai = 99,
      .params = {energy(1)},
      .drop = {.tier = 3, .scope = Drop::both, .maxCPU = 3, .maxHuman = 5},
      .description =
          [](const Card& card, bool) {
            return TextLines{TDescriptions::stack(), staminaEachTurnLine(card.param(ENERGY))};
          },
      .hooks = {.onTurnStart = fromStackOnOwnTurn(TEnergy::onCardPlay),
                .onCardStart = TStack::onCardStart},
  };
}

// The stamina hook reads ENERGY from the card, so the new value of 3 is enough to triple the gain.
// The cost is left as specialOf returned it.
Card superstarSpecial() {
  Card card = specialOf("superstar");
  card.params = {energy(3), essential()};
  card.drop.tier = 2;
  return destroyedAtHalftime(card);
}

// Periods are told apart by their labels, which makes each overtime one of its own.
void notePeriod(Alerting& self, const Targets&) {
  // A clock right on the border counts here for the period that ends, while renewInNewPeriod
  // counts it for the one that starts. A card played on the border is therefore renewed at the
  // next turn.
  self.card.state.lastPeriod =
      getSecondsAndPeriod(self.game.gameClock, Border::endsPeriod).periodText;
}

void renewInNewPeriod(Alerting& self, const Targets&) {
  Card& card = self.card;
  const PeriodTime time = getSecondsAndPeriod(self.game.gameClock, Border::startsPeriod);
  // The starting label "-" equals no period, so a card that was stacked without being played is
  // renewed on its first turn.
  if (card.state.lastPeriod == time.periodText) return;
  card.state.lastPeriod = time.periodText;
  // Overwrites whatever was left instead of adding to it. It copies the current ENERGY, so a raise
  // of that param reaches REMAIN with the next period.
  card.setParam(entry(REMAIN, createParamEnergy(card.param(ENERGY))));
}

// Pays first and then lowers the amount, so a full 4 gives 4, 3, 2 and 1 over four turns, 10 in
// all, and then nothing until it is renewed.
void gainDwindlingStamina(Alerting& self, const Targets&) {
  // Also keeps REMAIN from sinking below zero.
  if (self.card.param(REMAIN) <= 0) return;
  gainStamina(self, self.card.param(REMAIN));
  self.card.addToParam(REMAIN, -1);
  matchView().descriptionChanged(self.card, Showing::atOnce);
}

// Renewal has to come before the gain, or the first turn of a period would still pay the old
// amount. Noting the period on play stops a renewal within that same period.
Card deluxeLockerRoom() {
  return {
      .name = tr("Deluxe Locker Room", "card name"),
      .cardType = CardTypes::Team,
      .cost = 1,
      .ai = 99,
      .params = {energy(4), entry(REMAIN, createParamEnergy(4))},
      .drop = {.tier = 1, .scope = Drop::team, .maxCPU = 1, .maxHuman = 1},
      .state = {.lastPeriod = "-"},
      .description =
          [](const Card& card, bool) {
            return TextLines{
                TDescriptions::stack(), staminaEachTurnLine(card.param(REMAIN)),
                withNumber(tr("Reduce effect by 1. Set to # at the start of {period:period}"),
                           card.param(ENERGY))};
          },
      .hooks = {.onTurnStart = fromStackOnOwnTurn(inOrder(renewInNewPeriod, gainDwindlingStamina)),
                .onCardStart = inOrder(TStack::onCardStart, whenPlayed(notePeriod))},
  };
}

// Goes by cost, as the Hindrance has been drawn and not played. A cost of zero or less gives
// nothing and takes nothing away.
void gainCostOfHindrance(Alerting& self, Card& hindrance) {
  if (hindrance.cost > 0) gainStamina(self, hindrance.cost);
}

Card leadership() {
  return {
      .name = tr("Leadership", "leading a team"),
      .cardType = CardTypes::Team,
      .cost = 0,
      .ai = 90,
      .drop = {.tier = 2, .scope = Drop::both, .maxCPU = 1, .maxHuman = 1},
      .gfx = {.shotIsRight = true},
      .description =
          [](const Card&, bool) {
            return TextLines{TDescriptions::stack(),
                             tr("Whenever you draw a {Hindrance:Hindrance} get "
                                "{stamina:Stamina}[gfx:NRG] equal to its cost")};
          },
      .hooks = {.onCardStart = TStack::onCardStart,
                .onCardMoved = fromStackWhenHindranceIsDrawn(gainCostOfHindrance)},
  };
}

}  // namespace

// The key "superstar" is also the one superstarSpecial looks up, so a rename has to cover both
// places.
void addStaminaTeamCards() {
  addEntries({
      {"energyDrink", energyDrink},
      {"loadManagement", loadManagement},
      {"comeback", comeback},
      {"shootingDrill", shootingDrill},
      {"huddle", huddle},
      {"superstar", superstar},
      {"superstarSpecial", superstarSpecial},
      {"deluxeLockerRoom", deluxeLockerRoom},
      {"leadership", leadership},
  });
}

}  // namespace marrowick
