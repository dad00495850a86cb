// Tells the cards in play what is happening, always in one order: the acting side itself, its hand,
// its stack, the other side's stack, its hand, that side itself.

#pragma once

#include "rules/match/alerting.h"
#include "rules/match/match_view.h"

namespace marrowick {

using CardVisitor = std::function<void(Alerting&)>;

struct ProcessingOrder {
  ParticipantPtr first;
  ParticipantPtr second;
};

/// `actor` first; the top side when there is none.
ProcessingOrder getProcessingOrder(const Game& game, const Participant* actor);

struct PileEntry {
  ParticipantPtr actor = std::make_shared<Participant>();
  PilePtr pile = std::make_shared<Pile>();
  bool isHand = false;
  bool isStack = false;
};

// These walk each pile as `processCards` does.
void processPiles(Game& game, const std::vector<PileEntry>& entries, const CardVisitor& visit);
void processAllPiles(Game& game, const CardVisitor& visit, Participant& first, Participant& second,
                     const CardFilter& wanted = {});
/// The draw and discard piles.
void processInvisiblePiles(Game& game, const CardVisitor& visit, Participant& first,
                           Participant& second);

/// `side` tells whether the card comes before the alerting's own in the walk.
enum class RowSide { right, left };
using PileAction = std::function<void(Alerting&, Pile&, Card&, RowSide side)>;

/// Walks the owner's draw, discard and remove piles, stack and hand. `action` must not move cards.
void iterateActivePlayerCards(Alerting& alerting, const IndexFilter& filter,
                              const PileAction& action);

enum class PlayEvent { onCardPrepare, onCardStart, onCardEnd };

/// Notifies each card once: the played one first, or last of all for the end of the play.
void executeEvent(PlayEvent event, Game& game, Participant& actor, Card& card,
                  const Targets& targets);
/// Notifies the alerting's card, unless it is among the `notified`, which it joins.
void executeOnce(PlayEvent event, Alerting& alerting, Participant& actor, Card& card,
                 const Targets& targets, Pile& notified);

/// Starts with the side `first`, or with the top side when there is none.
void notifyCardMoved(Game& game, const Participant* first, const Cause& cause,
                     Participant& receiver, Card& card, Pile* source, Pile& destination,
                     const CopySource& copySource);

void triggerTurnStartEvent(Game& game, Participant& actor);
/// Also reaches the draw and discard piles, and takes back each card's cost for the turn.
void triggerTurnEndEvent(Game& game, Participant& actor);
void triggerRoundEndEvent(Game& game);

/// Works out `costToPlay` of one card, by asking every card in play.
void updateCardCost(Alerting& computingFor);

/// Has both hands and stacks laid out, after updating the costs in the hands if asked to.
void positionCards(Game& game, CardLayout layout);

void describe(Fields<ProcessingOrder>& fields);
void describe(Fields<PileEntry>& fields);
void describe(Enumerators<RowSide>& sides);
void describe(Enumerators<PlayEvent>& events);

}  // namespace marrowick
