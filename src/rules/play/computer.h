// The computer player. It has each card in its hand rate itself, plays the best one it can pay for,
// and starts over.

#pragma once

#include "rules/match/game.h"

namespace marrowick {

/// The guard that every priority rule begins with: a card is rated once for each decision, which
/// also ends any loop between cards that rate each other.
bool aiAlreadyComputed(Card& card, Game& game);

/// A priority rule that runs behind the guard.
PriorityRule guarded(PriorityRule rule);

PriorityRule defaultComputeAI(double priority);

/// Runs the card's priority rule and answers its `ai`.
double rateCard(Card& card, Game& game, Participant& side);

/// The hand cards worth playing, best first.
Pile orderCardsByAIscore(Game& game, Participant& side);

/// Answers whether the turn ended the period. The caller clears `isAutoPlayActive`.
bool aiPlayTurn(Game& game, Participant& side);

}  // namespace marrowick
