// Cards that work against their holder. The opponent forces some on it; the others trade a drawback
// for an effect.

#include "catalogue/effects.h"
#include "catalogue/entries.h"

namespace marrowick {
namespace {

using namespace Param;

// Counts the owner's stacked blocks, adds the noise for all of them at once and then discards them
// one by one. Three blocks at 25 each make 75 noise.
void tradeBlocksForNoise(Alerting& self, const Targets&) {
  Pile& stack = self.actor.stack;
  // The entry is looked up when the card is played, so "block" has to be in the catalogue by then,
  // but not yet when goaltending is defined.
  const IndexFilter isBlock = TFilter::isCard(cardEntry("block"));
  // The count is taken before processPile empties the stack of blocks, because the noise depends
  // on it.
  const int blocks = stack.countMatching(isBlock);
  // Without a block there is neither noise nor discard, but the card itself is still removed
  // through its onCardStart hook.
  if (blocks == 0) return;
  addNoise(self.game, self.actor, &self.card, blocks * self.card.param(NOISE));
  processPile(stack, isBlock, [&](Card& block) { showAndDiscard(self, self.actor, block, stack); });
}

Card goaltending() {
  return {
      .name = tr("Goaltending", "basketball violation"),
      .cardType = CardTypes::Hindrance,
      .cost = 1,
      .ai = 3,
      .params = {noise(25)},
      .drop = {.tier = 6, .scope = Drop::both, .maxCPU = 0, .maxHuman = 1, .minlevel = 3},
      .positions = {3, 4, 5},
      .gfx = {.cut = ArtCut::bottom},
      .description =
          [](const Card& card, bool) {
            return TextLines{nf(card.param(NOISE),
                                "{discard:Discard} your {stack:stacked} [card:block] cards and get "
                                "# {noise:Noise} for each one.",
                                "{discard:Discard} your {stack:stacked} [card:block] cards and get "
                                "# {noise:Noise} for each one."),
                             TDescriptions::remove()};
          },
      .hooks = {.onCardStart = removedWhenPlayed(), .onCardPlay = tradeBlocksForNoise},
  };
}

// The shot clock changes while the card is played, and the stack is discarded only when the card
// ends.
Card backcourtViolation() {
  return {
      .name = tr("Backcourt Violation", "basketball violation"),
      .cardType = CardTypes::Hindrance,
      .cost = 1,
      .ai = 1,
      .params = {instant(), shotclock(4)},
      .drop = {.tier = 7, .scope = Drop::team, .maxCPU = 0, .maxHuman = 1, .minlevel = 5},
      .gfx = {.cut = ArtCut::bottom},
      .description =
          [](const Card& card, bool) {
            return TextLines{TDescriptions::shotclock(card.param(SHOTCLOCK)),
                             tr("{discard:Discard} your {stack:stack}."), TDescriptions::remove()};
          },
      .hooks = {.onCardStart = removedWhenPlayed(),
                .onCardPlay = addToShotClock,
                .onCardEnd = TStack::discardPlayerStackAtEnd},
  };
}

// Runs while Out of Bounds lies in the stack and another card is played. self.card is the stacked
// card, which lights up as the cause; the new destination applies to the card in play, so the
// second parameter is not needed.
void removePlayedCard(Alerting& self, Card&) {
  activateCard(self.game, self.card, RowSide::left);
  upgradeDestination(self.game, self.actor, self.actor.removePile);
}

// The card works in two stages. Playing it puts it in the stack; when the next card starts,
// fromStack lets removePlayedCard redirect that card, and removeUsed then clears this one away.
Card outOfBounds() {
  return {
      .name = tr("Out of Bounds", "basketball violation"),
      .cardType = CardTypes::Hindrance,
      .cost = 1,
      .ai = 0,
      .drop = {.tier = 6, .scope = Drop::team, .maxCPU = 0, .maxHuman = 1, .minlevel = 4},
      .description =
          [](const Card&, bool) {
            return TextLines{TDescriptions::stack(), tr("{removed:Remove} the next card you play."),
                             TDescriptions::remove()};
          },
      .hooks = {.onCardStart = inOrder(fromStack(removePlayedCard), TStack::onCardStart),
                .onCardEnd = TStack::removeUsed},
  };
}

// Fits TCardInHand::prevent to the onCardPrepare hook by fixing the type to Shot and dropping the
// targets.
void forbidShots(Alerting& self, Participant& playingSide, Card& played, const Targets&) {
  TCardInHand::prevent(CardTypes::Shot, self, playingSide, played);
}

// The ban holds while the card is in hand, so paying its cost of 1 is the way to get rid of it.
// The default rule is built from 280, far above the 50 to 80 that most shots are rated at.
Card shotclockViolation() {
  return {
      .name = tr("Shotclock Violation", "basketball violation"),
      .cardType = CardTypes::Hindrance,
      .cost = 1,
      .ai = 280,
      .params = {instant()},
      .drop = {.tier = 8, .scope = Drop::team, .maxCPU = 0, .maxHuman = 0},
      .description =
          [](const Card&, bool) {
            return TextLines{tr("Cannot play {Shot:Shots} while in hand."),
                             TDescriptions::remove()};
          },
      .hooks = {.onCardPrepare = forbidShots, .onCardStart = removedWhenPlayed()},
  };
}

void discardShotsWhenDrawn(Alerting& self, const Cause&, Participant& receiver, Card& moved, Pile*,
                           Pile& destination, const CopySource&) {
  // The hook also hears of other cards that move, so three things must hold: the moved card is
  // this one, its owner receives it, and it lands in the owner's hand. The source pile is ignored,
  // so a Brick that is put into the hand from elsewhere counts as drawn too.
  Pile& hand = self.actor.hand;
  const bool isDrawn = self.isCard(moved) && self.isOwner(receiver) && &destination == &hand;
  // Without a Shot in hand it stops here, so the card does not light up for nothing.
  if (!isDrawn || !holdsType(hand, CardTypes::Shot)) return;
  activateCard(self.game, self.card, RowSide::right, &receiver);
  processPile(hand, TFilter::isType(CardTypes::Shot),
              [&](Card& shot) { showAndDiscard(self, self.actor, shot, hand); });
}

Card brick() {
  return {
      .name = tr("Brick", "a badly missed basketball shot"),
      .cardType = CardTypes::Hindrance,
      .cost = 1,
      .ai = 90,
      .drop = {.tier = 8, .scope = Drop::never, .maxCPU = 0, .maxHuman = 0},
      .description =
          [](const Card&, bool) {
            return TextLines{TDescriptions::remove(),
                             tr("When drawn, {discard:discard} all {Shot:Shots} from hand")};
          },
      .hooks = {.onCardStart = removedWhenPlayed(), .onCardMoved = discardShotsWhenDrawn},
  };
}

// Runs for each card the owner plays, and lowers the cost by 1 for an Assist. The isHeld test has
// to stay first, because handIndex is dereferenced further down.
void growCheaperWithEachAssist(Alerting& self, Card& played) {
  if (!self.isHeld() || !played.is(CardTypes::Assist)) return;
  // Whole-number division: with five cards in hand the middle is 2, so an ordinal of 2 no longer
  // counts as left.
  const int middle = static_cast<int>(self.actor.hand.size()) / 2;
  activateCard(self.game, self.card, leftIf(self.handIndex->ordinal() < middle));
  reduceCostThisTurn(self.card, 1);
  matchView().costChanged(self.card);
}

// Sends the card to the other side at a higher cost, and either side raises it again when it plays
// the card. From a cost of 1 and a gain of 1, eight plays bring it to 9.
void handOverToOpponent(Alerting& self, const Targets&) {
  constexpr int costForAchievement = 9;
  Card& card = self.card;
  // Tested before the increase below, and against the base cost, so a discount from Assists does
  // not put the achievement out of reach.
  if (self.actor.isHuman() && card.cost >= costForAchievement) matchView().achieved("turnover");
  bumpPlayedCard(card, [&] {
    raiseAllCosts(card, card.param(GAIN));
    matchView().costChanged(card);
  });
  upgradeDestination(self.game, self.actor, self.opponent().drawPile);
}

// There is no removedWhenPlayed here, since handOverToOpponent decides where the card goes.
Card turnover() {
  return {
      .name = tr("Turnover", "losing the ball to the opponent"),
      .cardType = CardTypes::Hindrance,
      .cost = 1,
      .ai = 90,
      .params = {boostable(GAIN, 1)},
      .drop = {.tier = 6, .scope = Drop::team, .maxCPU = 0, .maxHuman = 1, .minlevel = 6},
      .gfx = {.shotIsRight = true},
      .description =
          [](const Card& card, bool) {
            return TextLines{withNumber(tr("Add to opponent draw pile and increase the cost by #."),
                                        card.param(GAIN)),
                             tr("Play {Assist:Assists} to reduce the cost this turn.")};
          },
      .hooks = {.onCardStart = whenOwnerPlays(growCheaperWithEachAssist),
                .onCardPlay = handOverToOpponent},
  };
}

}  // namespace

void addHindrances() {
  addEntries({
      {"goaltending", goaltending},
      {"backcourtViolation", backcourtViolation},
      {"outOfBounds", outOfBounds},
      {"shotclockViolation", shotclockViolation},
      {"brick", brick},
      {"turnover", turnover},
  });
}

}  // namespace marrowick
