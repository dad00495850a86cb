// What a human does in a turn: clicks the cards of the hand, and then the End-turn button.

#pragma once

#include "engine/input/event_handlers.h"
#include "rules/match/game.h"

namespace marrowick {

/// What a card on the table does under the pointer.
ActorHandlers matchCardHandlers();
void onClickLeftCard(const PointerEvent& click);

void createSettingsButton(ActorId parent);

void createEndTurnButton(ActorId layer);
void onClickLeftButtonEndTurn(const PointerEvent& click);
void endTurnClick(bool isKeyboard);

/// Between two humans, puts it by the hand of the side to play.
void setEndTurnButtonPosition();
void hideEndTurnButtonUntilPlayed();

/// Clears the table of what was pointed at or reported, before the turn is given up.
void letGoOfTurn();

}  // namespace marrowick
