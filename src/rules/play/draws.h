// How cards come into a hand.

#pragma once

#include "rules/match/game.h"

namespace marrowick {

/// Called for a card that has entered the hand, before the cards in play hear of it.
using DrawCallback = std::function<void(Game&, Participant&, Pile& source, Card&)>;

/// A side's draw for a new round. At the start of a period its Starters come first.
void drawCards(Game& game, Participant& actor);

/// Stops early when the hand is full or nothing is left to draw.
void drawCardByCard(Game& game, Participant& side, int count, const DrawCallback& callback = {});

/// Shuffles the discard pile into the draw pile.
void refillDrawPile(Game& game, Participant& side);

/// Puts into the hand a card that has been taken out of `sourcePile`.
void cardIsDrawn(Game& game, Participant& side, Pile& sourcePile, Card& card,
                 const DrawCallback& callback = {});

/// The card being played does not count.
bool handIsFull(const Game& game, const Participant& side);

/// Lets several cards that are drawn together make one sound.
struct DrawSound {
  bool played = false;
};

void playCardDrawnSfxOnce(DrawSound& flag, const Game* game = nullptr);

void describe(Fields<DrawSound>& fields);

}  // namespace marrowick
