// Cards that are put down on their owner's stack and act from there until they are used up.

#pragma once

#include "rules/play/moves.h"

namespace marrowick {

/// Which of an action's claims: stacked cards of one group never answer the same play twice.
enum class ClaimGroup { passes, freeAssist };

namespace TStack {

/// The notified card goes to the stack when it is the played one.
void onCardStart(Alerting& alerting, Participant& playingSide, Card& played,
                 const Targets& targets);

// For `onCardEnd`.
/// Playing the card discards its owner's stack.
void discardPlayerStackAtEnd(Alerting& alerting, Participant& playingSide, Card& played,
                             const Targets& targets);
/// The owner's next play removes the stacked card.
void removeUsed(Alerting& alerting, Participant& playingSide, Card& played, const Targets& targets);

/// Shows the notified card and moves it from the stack to the discard pile.
void discardUsed(const Cause& cause, Alerting& alerting, Notify notify);
/// The first stacked card of `group` to see its owner play a card of this type is used up by it.
void discardFirst(Alerting& alerting, Participant& playingSide, Card& played, CardTypes cardType,
                  ClaimGroup group);

// For `onTurnEnd`.
void destroyAtHalfime(Alerting& alerting, Participant& whoseTurn);
void removeAtHalfime(Alerting& alerting, Participant& whoseTurn);
void discardAtHalfime(Alerting& alerting, Participant& whoseTurn);
void discardAtEndOfPeriod(Alerting& alerting, Participant& whoseTurn);

/// Rates a pass `high` only when the hand cannot be paid for without one. The caller passes the
/// guard.
void assistIfNone(Card& card, const Game& game, double high, double low, const Participant& side);
/// The priority rule of a card that discards a defence of the opponent.
void unstackOpponentDefense(Card& card, Game& game, Participant& side);

}  // namespace TStack

namespace TStackedBlock {

/// Stacks the card; from then on its `onBlock` answers the opponent's scoring plays.
void onCardStart(Alerting& alerting, Participant& playingSide, Card& played,
                 const Targets& targets);

}  // namespace TStackedBlock

/// For `onUpdateStats`.
namespace TStats {

int steal(const Card& card, const TeamRef& side);
int block(const Card& card, const TeamRef& side);
int rebound(const Card& card, const TeamRef& side);
int assist(const Card& card, const TeamRef& side);

}  // namespace TStats

void describe(Enumerators<ClaimGroup>& groups);

}  // namespace marrowick
