// Shots from beyond the arc.

#include <algorithm>

#include "catalogue/effects.h"
#include "catalogue/entries.h"

namespace marrowick {
namespace {

using namespace Param;

// The cost starts at 1 and rises by 1 with each play, so the first three plays, at 1, 2 and 3, are
// rated from 78, and from a cost of 4 on the figure drops to 20.
void rateOnFire(Card& card, Game& game, Participant& side) {
  TShoot::rate(card, game, side, card.costToPlay < 4 ? 78 : 20);
}

// A played card goes back on top of the draw pile, so it can be drawn again at a higher cost. The
// run ends when the card is still in hand at the end of a turn, because it is then removed.
// raiseOwnCost comes after the shot, so the increase counts for the next play.
Card onFire() {
  return {
      .name = tr("On Fire", "a player who keeps scoring"),
      .cardType = CardTypes::Shot,
      .cost = 1,
      .ai = 78,
      .params = {points(3), unstoppable()},
      .drop = {.tier = 8, .scope = Drop::player, .maxCPU = 0, .maxHuman = 0},
      .positions = {1, 2, 3},
      .gfx = {.shotIsRight = true},
      .description =
          [](const Card& card, bool) {
            return TextLines{TDescriptions::score(card), tr("Cost +1. Place on top of draw pile."),
                             TDescriptions::removeIfHeld()};
          },
      .hooks = {.onCardStart = inOrder(returnsToTopOfDrawPile(), TShoot::onCardStart),
                .onCardPlay = inOrder(TShoot::onCardPlay, raiseOwnCost),
                .onTurnEnd = TActions::removeIfHeld},
      .computeAI = guarded(rateOnFire),
  };
}

// Runs at the end of both sides' turns, but the discount grows only at the end of the owner's. The
// whole total is passed on each time, not just the latest step. Held through two of the owner's
// turns, the reduction is 2, which takes the cost from 3 to 1.
void growCheaperWhileHeld(Alerting& self, Participant& whoseTurn) {
  // A reference, so the assignments below change the state kept on the card.
  std::optional<int>& reduction = self.card.state.cornerThreeCostReduction;
  if (!self.isHeld()) {
    // Out of the hand the count starts again, so a card that is drawn later brings no old discount
    // with it.
    reduction = 0;
    return;
  }
  // value_or covers a card whose reduction was never set.
  reduction = reduction.value_or(0) + (self.isOwner(whoseTurn) ? 1 : 0);
  reduceCostThisTurn(self.card, *reduction);
}

// Has to run after TShoot::onCardPlay. It clears both the lowered cost and the count behind it; if
// the count stayed, the next turn end in hand would bring the old discount back.
void returnToFullCost(Alerting& self, const Targets&) {
  self.card.setCost(self.card.cost);
  self.card.state.cornerThreeCostReduction = 0;
}

// At a base cost of 3 the rating starts from 80 - 30 = 50, so a copy made cheaper for good is
// played more eagerly.
void rateCornerThree(Card& card, Game& game, Participant& side) {
  TShoot::rate(card, game, side, 80 - 10 * card.cost);
  // Waiting pays off only while the card still costs something and more than a minute is left in
  // the period.
  const bool isWorthHolding = getSecondsLeftInPeriod(game) > 60 && card.costToPlay > 0;
  // If the shot is rated 50 and costs 3 this turn, holding takes off 9 and leaves 41; otherwise 1
  // comes off and leaves 49. The rating never falls below 1.
  card.ai = std::max(1.0, card.ai - (isWorthHolding ? 3 * card.costThisTurn : 1));
}

// The discount depends on the sticky hook: stickyStaysInHand keeps the card in hand when the round
// ends, so that growCheaperWhileHeld can add to the reduction turn after turn.
Card cornerThree() {
  return {
      .name = tr("Corner Three", "basketball shot"),
      .cardType = CardTypes::Shot,
      .cost = 3,
      .ai = 25,
      .params = {points(3)},
      .drop = {.tier = 4,
               .scope = Drop::both,
               .maxCPU = TCardDraw::mutexStickyShots(4),
               .maxHuman = 10},
      .gfx = {.shotIsRight = true},
      .state = {.cornerThreeCostReduction = 0},
      .description =
          [](const Card& card, bool) {
            return TextLines{TDescriptions::sticky(), TDescriptions::score(card),
                             tr("Reducing cost while {held:held}")};
          },
      .hooks = {.onCardStart = TShoot::onCardStart,
                .onCardPlay = inOrder(TShoot::onCardPlay, returnToFullCost),
                .onTurnEnd = growCheaperWhileHeld,
                .onRoundEnd = TActions::stickyStaysInHand},
      .computeAI = guarded(rateCornerThree),
  };
}

// Since computeAI is given, addEntries does not build a rule from ai, and the 66 that steers the
// shot's rating is the one passed to TShoot::computeAI.
Card three() {
  return {
      .name = tr("Three", "basketball shot worth three points"),
      .cardType = CardTypes::Shot,
      .cost = 3,
      .ai = 66,
      .params = {points(3)},
      .drop = {.tier = 7, .scope = Drop::player, .maxCPU = 10, .maxHuman = 10},
      .gfx = {.cut = ArtCut::bottom},
      .description = [](const Card& card, bool) { return TextLines{TDescriptions::score(card)}; },
      .hooks = {.onCardStart = TShoot::onCardStart, .onCardPlay = TShoot::onCardPlay},
      .computeAI = TShoot::computeAI(66),
  };
}

// Lowers only the cost for this turn. Two other Shots bring a Heat Check from 6 down to 0.
void growCheaperWithEachShot(Alerting& self, Card& played) {
  if (played.is(CardTypes::Shot)) reduceCost(self.card, CostField::costThisTurn, 3);
}

// TShoot::onCardPlay reports whether the shot scored, so a miss or a blocked shot gives no On Fire
// card. The new card takes over the position of this one.
void scoreAndCatchFire(Alerting& self, const Targets& targets) {
  if (TShoot::onCardPlay(self, targets)) createInHand(self, "onFire", self.card.position);
}

/// It waits for the other shots, which make it cheaper and use up the defences.
void rateHeatCheck(Card& card, Game& game, Participant& side) {
  // Serves both as the floor while other Shots are in hand and as the fixed rating for a card that
  // removes blocks.
  constexpr double afterOtherShots = 54;
  TShoot::rate(card, game, side, 55);
  for (const CardPtr& other : side.hand) {
    // Compares addresses, so a second Heat Check in hand counts as another Shot. From 55, one
    // other Shot would give 31, which the floor lifts to 54; a card that is already free does not
    // wait.
    if (card.costToPlay > 0 && other.get() != &card && other->is(CardTypes::Shot)) {
      card.ai = std::max(afterOtherShots, card.ai - 24);
    }
  }
  // Comes last because it replaces the result of the loop, whether that was higher or lower.
  if (card.removesBlock > 0) card.ai = afterOtherShots;
}

Card heatCheck() {
  return {
      .name = tr("Heat Check", "a bold shot by a player who has been scoring"),
      .cardType = CardTypes::Shot,
      .cost = 6,
      .ai = 55,
      .params = {points(3)},
      .drop = {.tier = 1, .scope = Drop::player, .maxCPU = 2, .maxHuman = 3},
      .positions = {1, 2, 3},
      .description =
          [](const Card& card, bool) {
            return TextLines{tr("Play a {Shot:Shot} to reduce the cost by 3 this turn."),
                             TDescriptions::score(card),
                             tr("If it scores, add [card:onFire] into hand.")};
          },
      .hooks = {.onCardStart =
                    inOrder(TShoot::onCardStart, whenOwnerPlays(growCheaperWithEachShot)),
                .onCardPlay = scoreAndCatchFire},
      .computeAI = guarded(rateHeatCheck),
  };
}

// A stacked pass lowers the figure from 67 to 63, which puts this shot below the 66 of a plain
// Three instead of just above it.
void rateOpenThree(Card& card, Game& game, Participant& side) {
  TShoot::rate(card, game, side, holdsCard(side.stack, "pass") ? 63 : 67);
}

Card openThree() {
  return {
      .name = tr("Open Three", "an unguarded three-point shot"),
      .cardType = CardTypes::Shot,
      .cost = 1,
      .ai = 67,
      .params = {points(3)},
      .drop = {.tier = 5, .scope = Drop::player, .maxCPU = 10, .maxHuman = 10},
      .gfx = {.cut = ArtCut::bottom},
      .description =
          [](const Card& card, bool) {
            return TextLines{TDescriptions::score(card), TDescriptions::removeIfHeld()};
          },
      .hooks = {.onCardStart = TShoot::onCardStart,
                .onCardPlay = TShoot::onCardPlay,
                .onTurnEnd = TActions::removeIfHeld},
      .computeAI = guarded(rateOpenThree),
  };
}

// addIfScored follows TShoot::onCardPlay because it needs the outcome of the shot.
Card deepThree() {
  return {
      .name = tr("Deep Three", "basketball shot from far away"),
      .cardType = CardTypes::Shot,
      .cost = 4,
      .ai = 68,
      .params = {points(3), noise(4), unstoppable()},
      .drop = {.tier = 5, .scope = Drop::player, .maxCPU = 4, .maxHuman = 10},
      .positions = {1, 2, 3},
      .gfx = {.shotIsRight = true},
      .description =
          [](const Card& card, bool) {
            return TextLines{TDescriptions::score(card),
                             TDescriptions::noiseIfSuccess(card.param(NOISE))};
          },
      .hooks = {.onCardStart = TShoot::onCardStart,
                .onCardPlay = inOrder(TShoot::onCardPlay, TNoise::addIfScored)},
      .computeAI = TShoot::computeAI(68),
  };
}

// Gathers what may stay and has the rest of the hand discarded. It goes by type and not by id, so
// Technical Free Throw and And One are kept as well as Free Throw. The card itself is on the list,
// so this discard leaves it alone.
void discardAllButFreeThrows(Alerting& self, const Targets&) {
  Pile kept;
  for (const CardPtr& card : self.actor.hand) {
    if (self.isCard(*card) || card->is(CardTypes::FreeThrow)) kept.push_back(card);
  }
  discardPlayerHand(self, self.actor, &kept, Notify::yes);
}

/// It comes last, since it throws away whatever else could have been played.
void rateBuzzerBeater(Card& card, Game& game, Participant& side) {
  // With 5 stamina and a cost of 3, 2 are left, so any other card that costs 2 or less drops the
  // rating to 1. If the shot itself is too dear the result is negative, and then not even a free
  // card counts as affordable.
  const int spareStamina = side.energyCurrent - card.costToPlay;
  const auto isAffordableToo = [&](const Card& other) {
    return &other != &card && other.costToPlay <= spareStamina;
  };
  if (side.hand.findFirst(isAffordableToo)) {
    card.ai = 1;
  } else {
    TShoot::rate(card, game, side, 79);
  }
}

// The discard waits for onCardEnd, after the shot and its noise are done. whenPlayed ties it to
// this card's own play.
Card buzzerBeater() {
  return {
      .name = tr("Buzzer Beater", "basketball shot as time runs out"),
      .cardType = CardTypes::Shot,
      .cost = 3,
      .ai = 10,
      .params = {points(3), noise(20), unstoppable()},
      .drop = {.tier = 4, .scope = Drop::player, .maxCPU = 0, .maxHuman = 3},
      .gfx = {.cut = ArtCut::bottom},
      .description =
          [](const Card& card, bool) {
            return TextLines{TDescriptions::score(card), TDescriptions::noise(card.param(NOISE)),
                             tr("Discard your hand except {FreeThrow:free throws}")};
          },
      .hooks = {.onCardStart = TShoot::onCardStart,
                .onCardPlay = inOrder(TShoot::onCardPlay, TNoise::addIfScored),
                .onCardEnd = whenPlayed(discardAllButFreeThrows)},
      .computeAI = guarded(rateBuzzerBeater),
  };
}

// Costs 1 less than Deep Three and makes more noise, but is not marked as unstoppable.
Card splash() {
  return {
      .name = tr("Splash", "basketball shot"),
      .cardType = CardTypes::Shot,
      .cost = 3,
      .ai = 68,
      .params = {points(3), noise(6)},
      .drop = {.tier = 6, .scope = Drop::player, .maxCPU = 10, .maxHuman = 10},
      .positions = {1, 2, 3},
      .description =
          [](const Card& card, bool) {
            return TextLines{TDescriptions::score(card),
                             TDescriptions::noiseIfSuccess(card.param(NOISE))};
          },
      .hooks = {.onCardStart = TShoot::onCardStart,
                .onCardPlay = inOrder(TShoot::onCardPlay, TNoise::addIfScored)},
      .computeAI = TShoot::computeAI(68),
  };
}

// Does not look at how the shot went, so the Hindrance is not tied to scoring.
void addRandomHindrance(Alerting& self, const Targets&) {
  createRandomInHand(self, CardTypes::Hindrance);
}

Card heroBall() {
  return {
      .name = tr("Hero Ball", "one player trying to win alone"),
      .cardType = CardTypes::Shot,
      .cost = 0,
      .ai = 61,
      .params = {points(3), unstoppable()},
      .drop = {.tier = 6, .scope = Drop::player, .maxCPU = 0, .maxHuman = 1, .minlevel = 6},
      .gfx = {.shotIsRight = true, .cut = ArtCut::bottom},
      .description =
          [](const Card& card, bool) {
            return TextLines{TDescriptions::score(card),
                             tr("Add a random {Hindrance:Hindrance} to your hand.")};
          },
      .hooks = {.onCardStart = TShoot::onCardStart,
                .onCardPlay = inOrder(TShoot::onCardPlay, addRandomHindrance)},
      .computeAI = TShoot::computeAI(61),
  };
}

}  // namespace

// The order is free, since none of these definitions looks up another entry while it is built.
// Heat Check needs onFire only once it scores.
void addThreePointShots() {
  addEntries({
      {"onFire", onFire},
      {"cornerThree", cornerThree},
      {"three", three},
      {"heatCheck", heatCheck},
      {"openThree", openThree},
      {"deepThree", deepThree},
      {"buzzerBeater", buzzerBeater},
      {"splash", splash},
      {"heroBall", heroBall},
  });
}

}  // namespace marrowick
