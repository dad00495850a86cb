// Shots, and the stamina and noise that cards give. A shot records its points when it starts,
// stacked defences may cancel them, and it scores what is left when it is played.

#pragma once

#include "rules/match/alerting.h"

namespace marrowick {

namespace TShoot {

void onCardStart(Alerting& alerting, Participant& playingSide, Card& played,
                 const Targets& targets);
/// Answers whether it scored.
bool onCardPlay(Alerting& alerting, const Targets& targets);
/// Calls `operation` with the play's points if there are any, and answers whether there were.
bool ifScored(Alerting& alerting, const std::function<void(Game&, int points)>& operation);

/// A shot's priority rule, which answers whether the card had been rated already. A `base` below 1
/// is the priority; any other leaves it to the points, the cost, the defences and the clock.
std::function<bool(Card&, Game&, Participant&)> computeAI(double base);
/// The same rating, for a rule that has passed the guard itself.
void rate(Card& card, const Game& game, const Participant& side, double base);

Params createParams(int amount);

}  // namespace TShoot

namespace TEnergy {

void onCardPlay(Alerting& alerting, const Targets& targets);
Params createParam(int amount);

}  // namespace TEnergy

namespace TNoise {

void onCardPlay(Alerting& alerting, const Targets& targets);
void addIfScored(Alerting& alerting, const Targets& targets);
/// Sets `ai` to `low` when more noise would be of little use. The caller passes the guard.
void computeAI(Card& card, const Game& game, const Participant& side, double low, double high);
Params createParam(int amount);

}  // namespace TNoise

}  // namespace marrowick
