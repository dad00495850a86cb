// Shots from inside the arc.

#include "catalogue/effects.h"
#include "catalogue/entries.h"

namespace marrowick {
namespace {

using namespace Param;

// A block in the opponent's stack raises the figure from 65 to 75. The Layup then goes ahead of a
// Circus Shot at 65 or a Dunk at 50, but stays behind the unstoppable shots at 76 to 79.
void rateLayup(Card& card, Game& game, Participant& side) {
  TShoot::rate(card, game, side, holdsCard(getOtherActor(game, side).stack, "block") ? 75 : 65);
}

Card layup() {
  return {
      .name = tr("Layup", "basketball shot"),
      .cardType = CardTypes::Shot,
      .cost = 2,
      .ai = 65,
      .params = {points(2)},
      .drop = {.tier = 7, .scope = Drop::player, .maxCPU = 0, .maxHuman = 1},
      .gfx = {.cut = ArtCut::bottom},
      .description = [](const Card& card, bool) { return TextLines{TDescriptions::score(card)}; },
      .hooks = {.onCardStart = TShoot::onCardStart, .onCardPlay = TShoot::onCardPlay},
      .computeAI = guarded(rateLayup),
  };
}

// Turns 2 into 3 and any other value into 2. The change stays on the card, so the next play uses
// it.
void alternatePoints(Alerting& self, const Targets&) {
  self.card.setParam(points(self.card.param(POINTS) == 2 ? 3 : 2));
}

// alternatePoints has to follow TShoot::onCardPlay: the first play scores 2 and only then sets the
// card to 3. In the other order the shot would not be worth what the card showed.
Card fadeawayJumpShot() {
  return {
      .name = tr("Fadeaway Jump Shot", "basketball shot"),
      .cardType = CardTypes::Shot,
      .cost = 3,
      .ai = 79,
      .params = {points(2), unstoppable()},
      .drop = {.tier = 5, .scope = Drop::player, .maxCPU = 4, .maxHuman = 10},
      .gfx = {.shotIsRight = true},
      .description =
          [](const Card& card, bool) {
            return TextLines{TDescriptions::score(card), tr("Alternates between 2 and 3 points")};
          },
      .hooks = {.onCardStart = TShoot::onCardStart,
                .onCardPlay = inOrder(TShoot::onCardPlay, alternatePoints)},
      .computeAI = TShoot::computeAI(79),
  };
}

Card hookShot() {
  return {
      .name = tr("Hook shot", "basketball shot"),
      .cardType = CardTypes::Shot,
      .cost = 2,
      .ai = 77,
      .params = {points(2), unstoppable()},
      .drop = {.tier = 5, .scope = Drop::player, .maxCPU = 2, .maxHuman = 8},
      .positions = {4, 5},
      .gfx = {.cut = ArtCut::bottom},
      .description = [](const Card& card, bool) { return TextLines{TDescriptions::score(card)}; },
      .hooks = {.onCardStart = TShoot::onCardStart, .onCardPlay = TShoot::onCardPlay},
      .computeAI = TShoot::computeAI(77),
  };
}

// The shot is settled before the card is drawn.
Card floater() {
  return {
      .name = tr("Floater", "basketball shot"),
      .cardType = CardTypes::Shot,
      .cost = 3,
      .ai = 76,
      .params = {draw(1), points(2), unstoppable()},
      .drop = {.tier = 3, .scope = Drop::player, .maxCPU = 8, .maxHuman = 10},
      .positions = {1, 2, 5},
      .gfx = {.cut = ArtCut::bottom},
      .description =
          [](const Card& card, bool) {
            return TextLines{TDescriptions::score(card), TDescriptions::draw(card.param(DRAW))};
          },
      .hooks = {.onCardStart = TShoot::onCardStart,
                .onCardPlay = inOrder(TShoot::onCardPlay, TCardDraw::onCardPlay)},
      .computeAI = TShoot::computeAI(76),
  };
}

// Boosts each timeout in the owner's hand and lights it up on the side where it lies, seen from
// the played card. With a timeout on either end and this card between them, the first lights up
// left and the second right.
void boostTimeoutsInHand(Alerting& self, const Targets&) {
  RowSide place = RowSide::left;
  // The empty filter lets the walk pass the played card too. A filter for timeouts alone would
  // skip it, and the side would never change.
  processPile(self.actor.hand, {}, [&](Card& card) {
    // Has to come before the test for timeouts, which returns early for the played card.
    if (self.isCard(card)) place = RowSide::right;
    if (!card.is("timeout")) return;
    activateCard(self.game, card, place);
    TActions::boost(self.game, self.actor, card);
  });
}

// removedWhenPlayed makes this a single use, unlike the other two-point shots here.
Card circusShot() {
  return {
      .name = tr("Circus Shot", "basketball shot"),
      .cardType = CardTypes::Shot,
      .cost = 1,
      .ai = 65,
      .params = {points(2)},
      .drop = {.tier = 5, .scope = Drop::both, .maxCPU = 1, .maxHuman = 1, .minlevel = 2},
      .description =
          [](const Card& card, bool) {
            return TextLines{TDescriptions::score(card),
                             tr("{boost:Boost} every [card:timeout] in your hand"),
                             TDescriptions::remove()};
          },
      .hooks = {.onCardStart = inOrder(removedWhenPlayed(), TShoot::onCardStart),
                .onCardPlay = inOrder(TShoot::onCardPlay, boostTimeoutsInHand)},
      .computeAI = TShoot::computeAI(65),
  };
}

// The camera shakes only for a shot that scored. The outcome is not returned, so addIfScored,
// which runs next, cannot get it from here.
void scoreAndShakeTheRim(Alerting& self, const Targets& targets) {
  if (TShoot::onCardPlay(self, targets)) matchView().cameraShaken(CameraShake::upDown);
}

void rateDunk(Card& card, Game& game, Participant& side) {
  const Pile& defenses = getOtherActor(game, side).stack;
  // The noise has to be below 70, and a visiting side also needs it above 4. At a noise of 3 it
  // helps the home side but not the visitors.
  const bool noiseHelps = game.noise < 70 && (isActorHome(game, side) || game.noise > 4);
  // Either a block or a foul in the opponent's stack is enough to spoil the Dunk.
  const bool isOpen = !holdsCard(defenses, "block") && !holdsCard(defenses, "foul");
  // Both conditions together give 70; if one fails, the figure is 50.
  TShoot::rate(card, game, side, noiseHelps && isOpen ? 70 : 50);
}

Card dunk() {
  return {
      .name = tr("Dunk", "basketball shot"),
      .cardType = CardTypes::Shot,
      .cost = 2,
      .ai = 70,
      .params = {points(2), noise(5)},
      .drop = {.tier = 6, .scope = Drop::player, .maxCPU = 3, .maxHuman = 10},
      .positions = {2, 3, 4, 5},
      .gfx = {.shotIsRight = true},
      .description =
          [](const Card& card, bool) {
            return TextLines{TDescriptions::score(card),
                             TDescriptions::noiseIfSuccess(card.param(NOISE))};
          },
      .hooks = {.onCardStart = TShoot::onCardStart,
                .onCardPlay = inOrder(scoreAndShakeTheRim, TNoise::addIfScored)},
      .computeAI = guarded(rateDunk),
  };
}

}  // namespace

// Each definition stands alone, so the order of the list does not matter.
void addTwoPointShots() {
  addEntries({
      {"layup", layup},
      {"fadeawayJumpShot", fadeawayJumpShot},
      {"hookShot", hookShot},
      {"floater", floater},
      {"circusShot", circusShot},
      {"dunk", dunk},
  });
}

}  // namespace marrowick
