// What several cards have in common, beyond the rules' templates: the moments at which a card acts,
// the things that it then does, and the questions that it asks. `self` is the card being notified.

#pragma once

#include <string>
#include <string_view>

#include "core/translate.h"
#include "rules/cards/cards.h"
#include "rules/play/activation.h"
#include "rules/play/computer.h"
#include "rules/play/gains.h"
#include "rules/play/timekeeping.h"
#include "rules/templates/actions.h"
#include "rules/templates/card_draw.h"
#include "rules/templates/descriptions.h"
#include "rules/templates/filters.h"
#include "rules/templates/shooting.h"
#include "rules/templates/stacking.h"

namespace marrowick {

/// Something that a card does. It has the shape of `onCardPlay`, but may run at any moment.
using Effect = PlayHook;
using Reaction = std::function<void(Alerting& self, Card& other)>;
using CostHook = decltype(Hooks::onComputeCost);

// Moments. For the start or the end of a play:

PlayEventHook whenPlayed(Effect effect);
/// Whenever the owner plays another card, wherever this one lies.
PlayEventHook whenOwnerPlays(Reaction reaction);
/// The same, while this card is stacked.
PlayEventHook fromStack(Reaction reaction);
PlayEventHook fromStackWhenOwnerPlays(CardTypes type, Effect effect);
/// For the start or the end of a turn.
TurnHook fromStackOnOwnTurn(Effect effect);
/// However it comes into the owner's hand.
MoveHook fromStackWhenHindranceIsDrawn(Reaction reaction);

// Where the played card ends up. For `onCardStart`.

PlayEventHook removedWhenPlayed();
PlayEventHook destroyedWhenPlayed();
PlayEventHook returnsToTopOfDrawPile();

/// Adds that rule, and its line, to a card that is stacked.
Card destroyedAtHalftime(Card card);

// Costs, for as long as the card is stacked.

CostHook ownCardsAreFree(CardTypes type);
CostHook opponentShotsCostMore(int shotPoints, int surcharge);

// Effects.

void boostItself(Alerting& self, const Targets& targets);
/// By 1, for the rest of the match.
void raiseOwnCost(Alerting& self, const Targets& targets);
void creditOwnStatistic(Alerting& self, const Targets& targets);
void addToShotClock(Alerting& self, const Targets& targets);
/// As many as its DRAW.
void pullShots(Alerting& self, const Targets& targets);
void discardOpponentDefense(Alerting& self, const Targets& targets);
Effect leverageCards(CardTypes type);

// The steps that a card's own effects are made of.

void gainStamina(Alerting& self, int amount);
void createInHand(Alerting& self, std::string_view id, int position);
/// On top of the owner's draw pile.
void prepareCard(Alerting& self, std::string_view id, int position);
/// Anywhere in it.
void planCard(Alerting& self, std::string_view id, int position);
/// A catalogue entry that the level has unlocked. Null only if a mod has left none.
Card* randomCardOfType(const Game& game, CardTypes type);
void createRandomInHand(Alerting& self, CardTypes type);
/// The owner picks one card of a pile of its own. The computer avoids another copy of `self`.
void pickIntoHand(Alerting& self, Pile& source);

/// Shows a card of `side`, then moves it from one of its piles to its discard pile.
void showAndDiscard(Alerting& self, Participant& side, Card& card, Pile& source);
/// The first that passes `filter`. Answers whether there was one.
bool discardFromOpponentStack(Alerting& self, const IndexFilter& filter);
/// Moves the other cards of the owner's hand that pass `filter`.
void moveRestOfHand(Alerting& self, Pile& destination, const CardFilter& filter = {});

void reduceCostThisTurn(Card& card, int amount);
/// For the rest of the match.
void reduceAllCosts(Card& card, int amount);
void raiseAllCosts(Card& card, int amount);

// Questions.

bool holdsCard(const Pile& pile, std::string_view id);
bool holdsType(const Pile& pile, CardTypes type);
/// Negative while the side trails.
int getLead(const Game& game, const Participant& side);
/// The priority of a card that would do nothing: a side that leads plays it to run the clock down.
double idlePriority(const Game& game, const Participant& side);

// Lines of text.

std::string pullShotsLine(const Card& card);
std::string discardOpponentDefenseLine();
/// For a translated line that has one form for every number.
std::string withNumber(std::string_view line, int number);

}  // namespace marrowick
