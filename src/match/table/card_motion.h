// How cards come onto the table, move across it and leave it. All of it is queued.

#pragma once

#include "engine/scene/transitions.h"
#include "match/table/card_places.h"
#include "rules/match/game.h"

namespace marrowick {

/// Moves, turns and scales the actor together. Only the move is eased.
void queueMove(ActorId actor, const CardPlace& place, Tween tween);
void queueRaise(ActorId actor);

/// The card waits, hidden, at the icon of the pile that it came from.
void addDrawnCard(Card& card, const Pile& source);
void addCreatedCard(Card& card, bool staysOnTable);

/// Sends the played card to the centre.
void animatePlay(const Card& card, bool isPlayer);
void animateActivation(const Pile& row, double waitSeconds);
void indicateUnplayableCard(const Card& card, const Game& game);

/// Flies the card to the pile's icon, or tears it up on its way to a destroy pile, and removes it.
void animateExit(const Card& card, const Pile& destination);

/// Flies the cards of the discard pile over to the draw pile.
void animateRefill(Participant& side);

}  // namespace marrowick
