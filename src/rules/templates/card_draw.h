// Drawing, pulling and picking cards, and the limits on how many of a kind a deck is offered.

#pragma once

#include "rules/play/card_pick.h"
#include "rules/play/draws.h"

namespace marrowick::TCardDraw {

/// The owner draws the card's DRAW.
void onCardPlay(Alerting& alerting, const Targets& targets);

/// Takes random cards that pass `filter` from the owner's discard and draw piles, and answers how
/// many.
int pullIntoHand(Alerting& alerting, int count, const CardFilter& filter,
                 const DrawCallback& perCard = {});

/// A catalogue entry that the match's level has unlocked, or null when none passes `filter`.
Card* randomCard(const CardFilter& filter, const Game* game = nullptr);

// What the computer picks in `selectCards`.
PickScorer aiScoreToDrawBestCard(const Card* entryToAvoid);
double aiScoreToRemoveCard(Game& game, Card& card, Participant& side);
double aiScoreToCloneCard(Game& game, Card& card, Participant& side);

// What becomes of the picked cards.
PickCallback removeFromInvisiblePile(Alerting& alerting, Participant& receiver, Pile& source);
PickCallback cloneIntoHand(Game& game, const Cause& cause, Participant& receiver);
PickCallback drawFromInvisiblePileIntoHand(Game& game, Pile& source, Participant& receiver);

/// `count` copies, or none for a deck that holds one of `entries`.
CopyLimitRule mutex(int count, const Pile& entries);
// These two exclude those cards of their group that are in the catalogue when they are called.
CopyLimitRule mutexClearingStack();
CopyLimitRule mutexStickyShots(int count);

Params createParam(int amount);

}  // namespace marrowick::TCardDraw
