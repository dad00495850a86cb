// Pieces that hooks are made of: where a card ends up, what holding it does, and what it costs.

#pragma once

#include "rules/play/dispatch.h"

namespace marrowick {

/// How many cards a leverage destroys.
enum class LeverageType { all = 0, one = 1, useParam = 2 };

namespace TActions {

// Where the notified card goes when it is the played one. See `withPlayedCard`.
void setCardForSelfRemoval(Alerting& alerting, Card& played);
void setCardForSelfDestruction(Alerting& alerting, Card& played);
void prepareOnTop(Alerting& alerting, Card& played);
void justStack(Alerting& alerting, Participant& playingSide, Card& played, const Targets& targets);

// For `onTurnEnd`.
void removeIfHeld(Alerting& alerting, Participant& whoseTurn);
void destroyIfHeld(Alerting& alerting, Participant& whoseTurn);

// For `onRoundEnd`.
void discardFromHandAtEndOfRound(Alerting& alerting);
/// While the card is stacked.
void keepHandAtEndOfRound(Alerting& alerting);
void stickyStaysInHand(Alerting& alerting);

/// Shuffles a copy of `entry` into the opponent's draw pile, as a team card unless told otherwise.
void force(Alerting& alerting, Card& entry, std::optional<int> position = {});
/// Forces a free throw when the card is played against a stacked defence.
void screen(Alerting& alerting, Participant& playingSide, Card& played, const Targets& targets);

/// If the owner's stack and hand hold enough other cards that pass `filter`, destroys them and
/// boosts the notified card. Its LEVERAGE says how many, unless `kind` does.
void leverage(Alerting& alerting, const IndexFilter& filter, std::optional<LeverageType> kind = {});
/// Raises the card's numbers for good.
void boost(Game& game, Participant& owner, Card& card);

/// For `iterateActivePlayerCards`.
void instantUntilPlayed(Alerting& alerting, Pile& pile, Card& card, RowSide side);

}  // namespace TActions

/// The extra cost that a card puts on itself, for the rest of the turn, each time it is played.
namespace TBurden {

/// `ai` while the card costs less than `ifCost`, else `thenAI`.
struct Priority {
  double ai = 0;
  int ifCost = 0;
  double thenAI = 0;
};

void onCardPlay(Alerting& alerting, const Targets& targets);
void onComputeCost(Alerting& alerting, Alerting& computingFor);
void onTurnEnd(Alerting& alerting, Participant& whoseTurn);
PriorityRule computeAI(const Priority& options);

void describe(Fields<Priority>& fields);

}  // namespace TBurden

namespace TCardInHand {

/// For `onCardPrepare`: while held, the card refuses its owner's plays of this type.
void prevent(CardTypes cardType, Alerting& alerting, Participant& playingSide, Card& played);

}  // namespace TCardInHand

void describe(Enumerators<LeverageType>& kinds);

}  // namespace marrowick
