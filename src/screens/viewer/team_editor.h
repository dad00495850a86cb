// The viewer as the team editor. The team selection names the team and opens its deck:
//
//   teamEditor() = {.editingTeam = team, .onRenamed = rewriteItsLabel};
//   navigator().showTeamDeck(*team, fromTheRight, true);
//
// Every change goes to that team and to its entry in `allTeams()`. Nothing is saved here.

#pragma once

#include "screens/viewer/deck_view.h"
#include "widgets/team_editing.h"

namespace marrowick {

/// Those that follow "Close". None while no team is being edited.
DeckButtons getTeamEditorButtons();
DeckButton getRemoveLastCardButton();
DeckButton getAddCardButton();
DeckButton getTeamRenameButton();

/// A click in the deck view asks what should replace the card, and one in the pick view answers.
void editClickedCard(DeckView& view, const ShownCard& card, bool isKeyboard);

/// Opens the pick view with the catalogue's cards that suit this place of the deck.
void selectReplacementCard(bool isKeyboard, Index place, std::string_view subtitle);

/// Puts the card at `replacingCardIndex`, which may be one past the end of the deck.
void replaceTeamDeckCard(std::string_view cardID);

/// Asks for the name, and shows it in `label`, the text of the player's bar.
void setPlayerName(int position, std::string_view oldName, ActorId label);

}  // namespace marrowick
