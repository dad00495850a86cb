// Actions that keep a turn going, with more cards, more stamina or more time on the shot clock.

#include <algorithm>
#include <utility>

#include "catalogue/effects.h"
#include "catalogue/entries.h"
#include "core/lists.h"
#include "core/text.h"

namespace marrowick {
namespace {

using namespace Param;

// Builds cards that pay out in drawn cards, stamina or shot clock, and registers them by id in
// addTempoActions. A play runs the onCardPlay helpers in the listed order, and amounts based on
// the hand or on current stamina are read before the step that changes them. Some cards stay
// active afterwards: stacked ones act at the end of a turn or round, and those with a burden need
// the TBurden hooks for play, turn end and cost together. The rating helpers look at the same
// piles and stamina as the effects, and two of them rate other cards to decide whether to wait.
// Stamina saved between turns lives in the participant's energyLeftover, not in the card.
void drawFreeCards(Alerting& self, const Targets&) {
  // The callback receives the drawn cards only, so the cards already held keep their price. It
  // sets costThisTurn and leaves the separate cost field alone.
  drawCardByCard(self.game, self.actor, self.card.param(DRAW),
                 [](Game&, Participant&, Pile&, Card& drawn) { drawn.costThisTurn = 0; });
}

Card jabStep() {
  return {
      .name = tr("Jab Step", "basketball move"),
      .cardType = CardTypes::Action,
      .cost = 1,
      .ai = 90,
      .params = {draw(2)},
      .drop = {.tier = 5, .scope = Drop::both, .maxCPU = 5, .maxHuman = 20},
      .description =
          [](const Card& card, bool) {
            return TextLines{nf(card.param(DRAW),
                                "Draw # card and set its base cost to zero this turn",
                                "Draw # cards and set their base cost to zero this turn")};
          },
      .hooks = {.onCardPlay = drawFreeCards},
  };
}

// Overwrites the saved amount instead of adding to it, so two stacked copies still save the same
// stamina once: with 4 unused, both write 4.
void saveUnusedStamina(Alerting& self, const Targets&) {
  self.actor.energyLeftover = self.actor.energyCurrent;
}

void regainSavedStamina(Alerting& self, const Targets&) {
  // The exchange clears the saved amount before gainStamina runs, so it is paid out once. If two
  // copies are stacked and 4 was saved, the first gains 4 and the second finds 0 and does nothing.
  if (self.actor.energyLeftover > 0) gainStamina(self, std::exchange(self.actor.energyLeftover, 0));
}

// Saving and regaining go through fromStackOnOwnTurn, which ties them to a stacked card and its
// owner's turn. The opponent's turn in between must not overwrite or pay out the amount.
Card coastToCoast() {
  return {
      .name = tr("Coast to Coast", "dribbling the whole length of the court"),
      .cardType = CardTypes::Action,
      .cost = 3,
      .ai = 99,
      .drop = {.tier = 2, .scope = Drop::team, .maxCPU = 1, .maxHuman = 1},
      .gfx = {.shotIsRight = true},
      .description =
          [](const Card&, bool) {
            return TextLines{TDescriptions::stack(),
                             tr("Unused {stamina:Stamina}[gfx:NRG] carries over to the next turn")};
          },
      .hooks = {.onTurnStart = fromStackOnOwnTurn(regainSavedStamina),
                .onCardStart = TStack::onCardStart,
                .onTurnEnd = fromStackOnOwnTurn(saveUnusedStamina)},
  };
}

// The hand is kept first and the card is used up afterwards. The check limits the discard to a
// copy that lies in the stack, so a copy still in the hand is not thrown away by this call.
void keepHandOnce(Alerting& self) {
  TActions::keepHandAtEndOfRound(self);
  if (self.isStacked()) TStack::discardUsed(self.cause(), self, Notify::no);
}

// One stacked copy already keeps the hand for this round, so a second is rated 0.
void rateControlDribble(Card& card, Game&, Participant& side) {
  card.ai = holdsCard(side.stack, "controlDribble") ? 0 : 80;
}

Card controlDribble() {
  return {
      .name = tr("Control Dribble", "basketball dribble"),
      .cardType = CardTypes::Action,
      .cost = 1,
      .ai = 80,
      .params = {draw(3)},
      .drop = {.tier = 4, .scope = Drop::both, .maxCPU = 2, .maxHuman = 10},
      .positions = {1, 2},
      .description =
          [](const Card& card, bool) {
            return TextLines{TDescriptions::draw(card.param(DRAW)), TDescriptions::stack(),
                             tr("Keep your hand at the end of this {round:round}.")};
          },
      .hooks = {.onCardStart = TStack::onCardStart,
                .onCardPlay = TCardDraw::onCardPlay,
                .onRoundEnd = keepHandOnce},
      .computeAI = guarded(rateControlDribble),
  };
}

// The early return skips the burden as well as the draw, so a play that brings no cards does not
// make the card dearer.
void drawIfOutOfShots(Alerting& self, const Targets& targets) {
  if (holdsType(self.actor.hand, CardTypes::Shot)) return;
  TCardDraw::onCardPlay(self, targets);
  TBurden::onCardPlay(self, targets);
}

// Follows the condition in drawIfOutOfShots: while a shot is held the play would do nothing, so
// the card gets the idle priority. Without one it rates 70.
void rateSixthMan(Card& card, Game& game, Participant& side) {
  card.ai = holdsType(side.hand, CardTypes::Shot) ? idlePriority(game, side) : 70;
}

// TBurden::onCardPlay is not listed among the hooks because drawIfOutOfShots calls it itself, only
// when cards are drawn. The other two burden hooks must stay for the burden to affect the cost.
Card sixthMan() {
  return {
      .name = tr("6th Man", "a team's best substitute"),
      .cardType = CardTypes::Action,
      .cost = 0,
      .ai = 10,
      .params = {burden(1), draw(3)},
      .drop = {.tier = 2, .scope = Drop::team, .maxCPU = 3, .maxHuman = 10},
      .burden = 0,
      .description =
          [](const Card& card, bool) {
            return TextLines{
                nf(card.param(DRAW), "If you have no {Shot:Shots} in hand, draw # card.",
                   "If you have no {Shot:Shots} in hand, draw # cards."),
                TDescriptions::burden(card.param(BURDEN))};
          },
      .hooks = {.onCardPlay = drawIfOutOfShots,
                .onTurnEnd = TBurden::onTurnEnd,
                .onComputeCost = TBurden::onComputeCost},
      .computeAI = guarded(rateSixthMan),
  };
}

// Stamina is worked out before the discard, while the hand is still full: five cards at 3 each
// give 15. After the discard there would be little left to count.
void tradeHandForStamina(Alerting& self, const Targets&) {
  gainStamina(self, self.card.param(ENERGY) * length(self.actor.hand));
  // The played card is named as the one to keep, so that discarding the hand does not take it
  // along. Its own way out is removedWhenPlayed.
  const Pile kept{self.card.shared_from_this()};
  discardPlayerHand(self, self.actor, &kept, Notify::yes);
}

// The draw has to follow tradeHandForStamina. Drawn earlier, the six new cards would be counted
// for stamina and then discarded with the old hand.
Card jumpBall() {
  return {
      .name = tr("Jump Ball", "the referee tosses the ball up between two players"),
      .cardType = CardTypes::Action,
      .cost = 0,
      .ai = 8,
      .params = {energy(3), draw(6)},
      .drop = {.tier = 4, .scope = Drop::team, .maxCPU = 3, .maxHuman = 10},
      .description =
          [](const Card& card, bool) {
            return TextLines{
                nf(card.param(ENERGY), "+# {stamina:Stamina}[gfx:NRG] for each card in your hand.",
                   "+# {stamina:Stamina}[gfx:NRG] for each card in your hand."),
                nf(card.param(DRAW), "{discard:Discard} your hand and draw # card.",
                   "{discard:Discard} your hand and draw # cards."),
                TDescriptions::remove()};
          },
      .hooks = {.onCardStart = removedWhenPlayed(),
                .onCardPlay = inOrder(tradeHandForStamina, TCardDraw::onCardPlay)},
  };
}

// nf fills in a single number, here the size of a step, so the second one is held open by [ADD]
// and replaced afterwards. With the values of offensiveRebound this gives +1 for every 5 cards.
// The marker must survive translation unchanged.
std::string shotClockForDeckLine(const Card& card) {
  const std::string line =
      nf(card.param(DIV), "+[ADD] {shotclock:Shotclock} for every # card in your deck.",
         "+[ADD] {shotclock:Shotclock} for every # cards in your deck.");
  return stringReplaceAll(line, "[ADD]", std::to_string(card.param(SHOTCLOCK)));
}

// Counts the deck of the original team, not the piles of the running match, so cards drawn or
// discarded do not alter the result. Only full steps count: 23 cards in steps of 5 give 4 steps,
// and fewer than 5 cards give nothing.
void addShotClockForDeck(Alerting& self, const Targets&) {
  const int cardsPerStep = self.card.param(DIV);
  // Integer division by zero is undefined in C++, and DIV is a boostable parameter, so it is
  // checked before use.
  if (cardsPerStep <= 0) return;
  const int steps = length(self.actor.originalTeam->deck) / cardsPerStep;
  addShotClock(self.game, steps * self.card.param(SHOTCLOCK));
}

Card offensiveRebound() {
  return {
      .name = tr("Offensive Rebound", "catching your own team's missed shot"),
      .cardType = CardTypes::Action,
      .cost = 2,
      .ai = 99,
      .params = {instant(), shotclock(1), boostable(DIV, 5)},
      .drop = {.tier = 4, .scope = Drop::player, .maxCPU = 0, .maxHuman = 1, .minlevel = 4},
      .positions = {3, 4, 5},
      .gfx = {.cut = ArtCut::bottom},
      .description =
          [](const Card& card, bool) {
            return TextLines{TDescriptions::sticky(), shotClockForDeckLine(card),
                             TDescriptions::remove()};
          },
      .hooks = {.onCardStart = removedWhenPlayed(),
                .onCardPlay = inOrder(addShotClockForDeck, creditOwnStatistic),
                .onRoundEnd = TActions::stickyStaysInHand,
                .onUpdateStats = TStats::rebound},
  };
}

// Stamina is gained before boostItself runs, so a play pays the amount from before its own boost:
// 9 for a card as built here.
Card recovery() {
  return {
      .name = tr("Recovery", "resting to regain stamina"),
      .cardType = CardTypes::Action,
      .cost = 0,
      .ai = 106,
      .params = {energy(9)},
      .drop = {.tier = 4, .scope = Drop::team, .maxCPU = 1, .maxHuman = 10},
      .description =
          [](const Card& card, bool) {
            return TextLines{TDescriptions::sticky(), TDescriptions::stamina(card.param(ENERGY)),
                             tr("{boost:Boost} and {removed:Remove}")};
          },
      .hooks = {.onCardStart = removedWhenPlayed(),
                .onCardPlay = inOrder(TEnergy::onCardPlay, boostItself),
                .onRoundEnd = TActions::stickyStaysInHand},
  };
}

// Pays for each card that is still in the draw pile, so it is worth most before other cards draw
// from it. With 1 per card, a pile of twelve gives 12 and an empty one gives 0.
void gainStaminaForDrawPile(Alerting& self, const Targets&) {
  gainStamina(self, self.card.param(ENERGY) * length(self.actor.drawPile));
}

// A fuller pile raises the rating from 103 for one card to 106 for four or more. An empty pile
// would yield no stamina, so the card falls back to the idle priority.
void ratePlanAhead(Card& card, Game& game, Participant& side) {
  card.ai =
      side.drawPile.empty() ? idlePriority(game, side) : std::min(102 + length(side.drawPile), 106);
}

Card planAhead() {
  return {
      .name = tr("Plan ahead", "card name"),
      .cardType = CardTypes::Action,
      .cost = 0,
      .ai = 102,
      .params = {energy(1), instant()},
      .drop = {.tier = 5, .scope = Drop::team, .maxCPU = 1, .maxHuman = 10},
      .description =
          [](const Card& card, bool) {
            return TextLines{nf(card.param(ENERGY),
                                "+# {stamina:Stamina}[gfx:NRG] for each card in your draw pile.",
                                "+# {stamina:Stamina}[gfx:NRG] for each card in your draw pile.")};
          },
      .hooks = {.onCardPlay = gainStaminaForDrawPile},
      .computeAI = guarded(ratePlanAhead),
  };
}

// The draw comes before the stamina, and the burden is applied after both. creditOwnStatistic goes
// with the onUpdateStats hook, which names the statistic as a rebound.
Card rebound() {
  return {
      .name = tr("Rebound", "catching a missed basketball shot"),
      .cardType = CardTypes::Action,
      .cost = 0,
      .ai = 102,
      .params = {burden(1), energy(1), draw(1)},
      .drop = {.tier = 5, .scope = Drop::both, .maxCPU = 12, .maxHuman = 7},
      .positions = {3, 4, 5},
      .gfx = {.cut = ArtCut::bottom},
      .burden = 0,
      .description =
          [](const Card& card, bool) {
            return TextLines{TDescriptions::draw(card.param(DRAW)),
                             TDescriptions::stamina(card.param(ENERGY)),
                             TDescriptions::burden(card.param(BURDEN))};
          },
      .hooks = {.onCardPlay = inOrder(TCardDraw::onCardPlay, TEnergy::onCardPlay,
                                      TBurden::onCardPlay, creditOwnStatistic),
                .onTurnEnd = TBurden::onTurnEnd,
                .onComputeCost = TBurden::onComputeCost,
                .onUpdateStats = TStats::rebound},
      .computeAI = TBurden::computeAI({.ai = 100, .ifCost = 1, .thenAI = 20}),
  };
}

Card fastBreak() {
  return {
      .name = tr("Fast Break", "a quick counterattack"),
      .cardType = CardTypes::Action,
      .cost = 0,
      .ai = 104,
      .params = {energy(3), draw(1)},
      .drop = {.tier = 7, .scope = Drop::team, .maxCPU = 10, .maxHuman = 10},
      .gfx = {.shotIsRight = true},
      .description =
          [](const Card& card, bool) {
            return TextLines{TDescriptions::draw(card.param(DRAW)),
                             TDescriptions::stamina(card.param(ENERGY)), TDescriptions::remove()};
          },
      .hooks = {.onCardStart = removedWhenPlayed(),
                .onCardPlay = inOrder(TCardDraw::onCardPlay, TEnergy::onCardPlay)},
  };
}

// Leaves the card out by its address, not by its id, so a second copy of the same card still
// counts. Others costing 2 and 3 give 5, and a hand with nothing else gives 0.
int getCostOfOtherCards(const Pile& hand, const Card& card) {
  int total = 0;
  for (const CardPtr& other : hand) {
    if (other.get() != &card) total += other->costToPlay;
  }
  return total;
}

/// Being sticky, it is saved for when its stamina is needed, can be kept or can be doubled.
void rateTimeout(Card& card, Game& game, Participant& side) {
  // Stamina is worth gaining early if a stacked Coast to Coast will carry it over, but only up to
  // a limit: 29 still qualifies, 30 does not.
  const bool staminaCarriesOver = holdsCard(side.stack, "coastToCoast") && side.energyCurrent < 30;
  // The cases are tried from the top and the first match wins, so a card about to run out of time
  // is hurried even if a Double Double is in the hand.
  if (staminaCarriesOver || getSecondsLeftInPeriod(game) < 20) {
    card.ai = 290;
  } else if (holdsCard(side.hand, "doubleDouble")) {
    // One more than the fixed rating of Double Double, 101 + 1 = 102, so this card is preferred
    // over it and the stamina gained here is doubled too.
    card.ai = cardEntry("doubleDouble").ai + 1;
  } else if (getCostOfOtherCards(side.hand, card) > side.energyCurrent) {
    card.ai = 1;
  } else {
    TNoise::computeAI(card, game, side, 0, 1);
  }
}

Card timeout() {
  return {
      .name = tr("Timeout", "a pause in a basketball game"),
      .cardType = CardTypes::Action,
      .cost = 0,
      .ai = 102,
      .params = {energy(3), noise(8), instant()},
      .drop = {.tier = 3, .scope = Drop::team, .maxCPU = 2, .maxHuman = 1},
      .gfx = {.cut = ArtCut::bottom},
      .description =
          [](const Card& card, bool) {
            return TextLines{TDescriptions::sticky(), TDescriptions::stamina(card.param(ENERGY)),
                             TDescriptions::noise(card.param(NOISE))};
          },
      .hooks = {.onCardPlay = inOrder(TEnergy::onCardPlay, TNoise::onCardPlay),
                .onRoundEnd = TActions::stickyStaysInHand},
      .computeAI = guarded(rateTimeout),
  };
}

// Adds the current amount once more, so 7 becomes 14, while 0 stays 0.
void doubleStamina(Alerting& self, const Targets&) {
  gainStamina(self, self.actor.energyCurrent);
}

/// It waits for the free cards, which may add stamina, and hurries when the shots that the side can
/// pay for would not close the gap.
void rateDoubleDouble(Card& card, Game& game, Participant& side) {
  // Serves both as the limit above which a free card is worth waiting for and as the rating given
  // while waiting, so this card always ranks below the one it waits for.
  constexpr double afterFreeCards = 95;
  card.ai = 101;
  // The sign is turned round: a side that trails by 5 needs 5 points, and one that leads gets a
  // negative number, which switches off the shot counting below.
  int pointsNeeded = -getLead(game, side);
  int spareStamina = side.energyCurrent;
  // Goes over a copy of the hand, because rateCard runs other rating code during the loop. The
  // copy holds pointers, so it still leads to the same cards.
  for (const CardPtr& held : Pile(side.hand)) {
    // One good free card settles the matter at once, and the hurried rating at the end is then not
    // reached even if the side is behind.
    if (rateCard(*held, game, side) > afterFreeCards && held->costToPlay == 0) {
      card.ai = afterFreeCards;
      return;
    }
    // Spends a local budget in hand order, without looking for the best mix. Trailing by 5 with 4
    // stamina, a 2-point shot for 1 and a 3-point shot for 3 close the gap. With 3 stamina the
    // second is too dear and 3 points stay open.
    if (pointsNeeded > 0 && held->param(POINTS) > 0 && held->costToPlay <= spareStamina) {
      pointsNeeded -= held->param(POINTS);
      spareStamina -= held->costToPlay;
    }
  }
  // Doubling helps only if there is something to double, so a side without stamina keeps 101 even
  // when points are still missing.
  if (pointsNeeded > 0 && side.energyCurrent > 0) card.ai = 290;
}

Card doubleDouble() {
  return {
      .name = tr("Double Double", "ten or more in two statistics in one game"),
      .cardType = CardTypes::Action,
      .cost = 0,
      .ai = 101,
      .params = {burden(1)},
      .drop = {.tier = 4, .scope = Drop::both, .maxCPU = 1, .maxHuman = 10},
      .burden = 0,
      .description =
          [](const Card& card, bool) {
            return TextLines{tr("Double your {stamina:Stamina}[gfx:NRG]"),
                             TDescriptions::burden(card.param(BURDEN))};
          },
      .hooks = {.onCardPlay = inOrder(TBurden::onCardPlay, doubleStamina),
                .onTurnEnd = TBurden::onTurnEnd,
                .onComputeCost = TBurden::onComputeCost},
      .computeAI = guarded(rateDoubleDouble),
  };
}

void pickFromDrawPile(Alerting& self, const Targets&) {
  pickIntoHand(self, self.actor.drawPile);
}

// Rates the card by the best one it could fetch. Above 95 it gets 90, above 73 it gets 73, and
// otherwise 1: a best of 80 gives 73, while a best of 60 or an empty pile gives 1.
void rateShowAndGo(Card& card, Game& game, Participant& side) {
  constexpr double usual = 73;
  double best = 0;
  // A copy again, since rating the candidates runs other code while the loop is under way.
  for (const CardPtr& candidate : Pile(side.drawPile)) {
    // Another Show and Go is skipped because rating it would lead back into this function over the
    // same pile. Cards that the side cannot pay for now are skipped too, judged by their cost
    // field.
    if (candidate->is("showAndGo") || candidate->cost > side.energyCurrent) continue;
    best = std::max(best, rateCard(*candidate, game, side));
    // No better result is possible past this point, so the remaining cards need not be rated.
    if (best > 95) {
      card.ai = 90;
      return;
    }
  }
  card.ai = best > usual ? usual : 1;
}

Card showAndGo() {
  return {
      .name = tr("Show and Go", "basketball move"),
      .cardType = CardTypes::Action,
      .cost = 0,
      .ai = 73,
      .params = {essential()},
      .drop = {.tier = 3, .scope = Drop::team, .maxCPU = 0, .maxHuman = 1},
      .description =
          [](const Card&, bool) {
            return TextLines{TDescriptions::sticky(),
                             tr("Select a card from your draw pile to draw into your hand.")};
          },
      .hooks = {.onCardPlay = pickFromDrawPile, .onRoundEnd = TActions::stickyStaysInHand},
      .computeAI = guarded(rateShowAndGo),
  };
}

}  // namespace

// Several of these ids are also written out as strings in the rating helpers: coastToCoast,
// controlDribble, doubleDouble and showAndGo. coastToCoast is checked by rateUpAndUnder among the
// attacking actions as well, so renaming it touches both groups.
void addTempoActions() {
  addEntries({
      {"jabStep", jabStep},
      {"coastToCoast", coastToCoast},
      {"controlDribble", controlDribble},
      {"sixthMan", sixthMan},
      {"jumpBall", jumpBall},
      {"offensiveRebound", offensiveRebound},
      {"recovery", recovery},
      {"planAhead", planAhead},
      {"rebound", rebound},
      {"fastBreak", fastBreak},
      {"timeout", timeout},
      {"doubleDouble", doubleDouble},
      {"showAndGo", showAndGo},
  });
}

}  // namespace marrowick
