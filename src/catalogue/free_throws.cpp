// Free throws only arise during a match, from fouls and the like.

#include "catalogue/effects.h"
#include "catalogue/entries.h"

namespace marrowick {
namespace {

using namespace Param;

/// It records no points in the play, so no defence can answer it.
void scoreDirectly(Alerting& self, const Targets&) {
  // The points go straight to the side through scorePoints, with no step in which the shot could
  // miss.
  matchView().shotTaken(self.card);
  scorePoints(self.game, self.actor, self.card, self.card.param(POINTS));
}

// Only cards with the id freeThrow get dearer, so Technical Free Throw and And One keep their
// cost. With three Free Throws in hand, playing the first makes the other two cost 1, and playing
// the second makes the last cost 2.
void raiseCostOfOtherFreeThrows(Alerting& self, const Targets&) {
  for (const CardPtr& card : self.actor.hand) {
    if (self.isCard(*card) || !card->is("freeThrow")) continue;
    // Both cost fields are raised by hand, so they have to move together; the base cost stays at
    // 0.
    ++card->costThisTurn;
    ++card->costToPlay;
  }
}

// The priority rule takes the cost into account, because raiseCostOfOtherFreeThrows can make a
// copy that starts out free cost stamina later in the turn.
Card freeThrow() {
  return {
      .name = tr("Free Throw", "basketball shot"),
      .cardType = CardTypes::FreeThrow,
      .cost = 0,
      .ai = 300,
      .params = {points(1), instant()},
      .drop = {.tier = 8, .scope = Drop::player, .maxCPU = 0, .maxHuman = 0},
      .description =
          [](const Card& card, bool) {
            return TextLines{TDescriptions::score(card),
                             tr("[card:freeThrow] cards in your hand cost +1 this turn.") + " " +
                                 TDescriptions::remove()};
          },
      .hooks = {.onCardStart = removedWhenPlayed(),
                .onCardPlay = inOrder(scoreDirectly, raiseCostOfOtherFreeThrows)},
      .computeAI = TBurden::computeAI({.ai = 500, .ifCost = 1, .thenAI = 20}),
  };
}

// No computeAI is given, so addEntries builds the default rule from the 500. The point is scored
// before the card is drawn.
Card technicalFreeThrow() {
  return {
      .name = tr("Technical Free Throw", "awarded for a technical foul"),
      .cardType = CardTypes::FreeThrow,
      .cost = 0,
      .ai = 500,
      .params = {points(1), draw(1), instant()},
      .drop = {.tier = 8, .scope = Drop::never, .maxCPU = 0, .maxHuman = 0},
      .gfx = {.cut = ArtCut::bottom},
      .description =
          [](const Card& card, bool) {
            return TextLines{TDescriptions::score(card), TDescriptions::draw(card.param(DRAW)),
                             TDescriptions::remove()};
          },
      .hooks = {.onCardStart = removedWhenPlayed(),
                .onCardPlay = inOrder(scoreDirectly, TCardDraw::onCardPlay)},
  };
}

// The noise comes from TNoise::onCardPlay and not from the addIfScored that the shots use, since
// scoreDirectly leaves no scored shot in the play to ask about.
Card andOne() {
  return {
      .name = tr("And One", "the free throw after a fouled shot that scored"),
      .cardType = CardTypes::FreeThrow,
      .cost = 0,
      .ai = 400,
      .params = {points(1), noise(3), instant()},
      .drop = {.tier = 8, .scope = Drop::player, .maxCPU = 0, .maxHuman = 0},
      .description =
          [](const Card& card, bool) {
            return TextLines{TDescriptions::score(card), TDescriptions::noise(card.param(NOISE)),
                             TDescriptions::remove()};
          },
      .hooks = {.onCardStart = removedWhenPlayed(),
                .onCardPlay = inOrder(scoreDirectly, TNoise::onCardPlay)},
  };
}

}  // namespace

void addFreeThrows() {
  addEntries({
      {"freeThrow", freeThrow},
      {"technicalFreeThrow", technicalFreeThrow},
      {"andOne", andOne},
  });
}

}  // namespace marrowick
