// The card under the pointer or the focus is selected: the layout lifts it, its words are
// explained, and its player's figure fills the court.

#pragma once

#include "engine/input/event_handlers.h"
#include "rules/match/game.h"

namespace marrowick {

/// The card whose frame is that actor; null when there is none.
Card* getCardFromOkvir(const Pile& pile, ActorId frame);
/// The same, among both sides' hands and stacks, and the sides themselves.
Card* findCardFromOkvir(const Game& game, ActorId frame);

void onMouseInCard(const PointerEvent& event);
void onMouseOutCard(const PointerEvent& event);
void deselectCard();
void createCardHints(ActorId okvirID);

/// Focuses that card of the side's hand, or its last, or else the End-turn button.
void focusActorCard(Game& game, const Participant& side, Index index, bool isKeyboard);

void createSilhouette(ActorId parent);
void showCardSilhouette(const Card& card);

}  // namespace marrowick
