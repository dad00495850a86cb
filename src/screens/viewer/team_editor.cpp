/*
 * Turns the deck view into an editor for the team in `teamEditor()`. Adding or replacing a card
 * first stores the place, then opens the pick view over the deck; the click there closes it and
 * changes the team. A card change alters both the deck and the list of ids, copies the team to its
 * entry in `allTeams()` and rebuilds the deck view. Renaming copies the team too, but only
 * rewrites the label.
 */
#include "screens/viewer/team_editor.h"

#include <stdexcept>

#include "core/lists.h"
#include "core/log.h"
#include "core/scripting/moddable.h"
#include "core/translate.h"
#include "engine/input/focus.h"
#include "rules/cards/cards.h"
#include "screens/viewer/card_grid.h"
#include "screens/viewer/deck_screen.h"
#include "season/teams/decks.h"
#include "season/teams/teams_file.h"
#include "widgets/navigator.h"
#include "widgets/overlays/text_input.h"

namespace marrowick {
namespace {

Team& editingTeam() {
  if (!teamEditor().editingTeam) throw std::logic_error("no team is being edited");
  return *teamEditor().editingTeam;
}

void copyToTeamsList(const Team& team) {
  Team& entry = *allTeams().at(team.originalFileIndex.value());
  entry.name = team.name;
  entry.players = team.players;
  entry.cards = team.cards;
}

/// The id behind a place of the deck, which has left out those that the catalogue lacks. The end of
/// the list for a place beyond the deck.
std::vector<std::string>::iterator findCardID(Team& team, std::size_t place) {
  auto id = team.cards.begin();
  for (; id != team.cards.end(); ++id) {
    if (findCardEntry(*id) && place-- == 0) break;
  }
  return id;
}

// The first `cardsPerPlayer` places give position 1, the next as many give 2, and so on. Places
// past the last player all give `teamPosition`.
int positionAtPlace(Index place) {
  return std::min(1 + static_cast<int>(place) / cardsPerPlayer, teamPosition);
}

// A player's place is offered only cards with the player scope, a team place only the others.
// Franchise cards are offered for neither.
Pile getCandidates(Index place) {
  const bool isPlayersPlace = isPlayerPosition(positionAtPlace(place));
  Pile candidates = getSortedCards();
  std::erase_if(candidates, [&](const CardPtr& card) {
    return card->is(CardTypes::Franchise) ||
           matchesScope(card->drop.scope, Drop::player) != isPlayersPlace;
  });
  return candidates;
}

/// The new deck view has the way back of the old one, and the focus on the card at that place.
void showChangedDeck(Team& team, Index place) {
  copyToTeamsList(team);
  DeckView& view = deckView();
  // A copy, because rebuilding the deck view overwrites the one in the view.
  const WayBack wayBack = view.wayBack;
  showTeamDeck(team, fromTheRight, true);
  view.wayBack = wayBack;
  // Searched by its number, because the shown pile is sorted by position and may differ from the
  // deck's order.
  const auto card = std::ranges::find(view.pile, place, &ShownCard::originalPileIndex);
  if (card != view.pile.end()) setInputFocus((*card)->okvirID, true);
}

void removeLastCard() {
  Team& team = editingTeam();
  // The players' own cards can be replaced but not removed.
  if (length(team.deck) <= playerCardsInDeck) return;
  team.deck.pop_back();
  // After the pop, the deck's size is the place of the card just removed: from five cards, four
  // remain and place 4 is looked up in the ids. This relies on the ids not having changed yet.
  if (const auto id = findCardID(team, team.deck.size()); id != team.cards.end())
    team.cards.erase(id);
  showChangedDeck(team, team.deck.size() - 1);
}

void renameTeam(const std::string& typed) {
  rkLog("Confirmed text:", typed);
  Team& team = editingTeam();
  team.name = cleanTeamName(typed);
  copyToTeamsList(team);
  setLabel(deckView().title, team.name, deckView().titleStyle);
  if (teamEditor().onRenamed) teamEditor().onRenamed(team);
}

// The place is remembered here because the pick view's answer brings only a card id;
// `replaceTeamDeckCard` reads it back.
void chooseCardFor(Index place, std::string_view subtitle, bool isKeyboard) {
  teamEditor().replacingCardIndex = place;
  selectReplacementCard(isKeyboard, place, subtitle);
}

std::string cancelLabel() {
  return tr("Cancel", "give up on some action");
}

}  // namespace

DeckButtons getTeamEditorButtons() {
  // Checked first, since `editingTeam` throws when there is no team.
  if (!teamEditor().editingTeam) return {};
  DeckButtons buttons{getAddCardButton(), getTeamRenameButton()};
  if (length(editingTeam().deck) > playerCardsInDeck) {
    // Put in front, it stands right next to Close and moves the other two one step to the left.
    buttons.insert(buttons.begin(), getRemoveLastCardButton());
  }
  return buttons;
}

DeckButton getRemoveLastCardButton() {
  MODDABLE(getRemoveLastCardButton);
  return {tr("Remove last card", "remove a card from deck"), removeLastCard};
}

DeckButton getAddCardButton() {
  MODDABLE(getAddCardButton);
  const auto add = [](const PointerEvent& click) {
    // The deck's size is the place one past its end, which makes the later replacement an append.
    chooseCardFor(editingTeam().deck.size(), tr("To add to deck"), click.isKeyboard);
  };
  return {tr("Add card", "add a card to deck"), add};
}

DeckButton getTeamRenameButton() {
  MODDABLE(getTeamRenameButton);
  const std::string label = tr("Rename team", "imperative. change name of basketball team");
  const auto ask = [label](const PointerEvent& click) {
    createTextInput(click.isKeyboard, tr("Team name"), editingTeam().name, label, cancelLabel(),
                    renameTeam, [] { rkLog("Cancelled"); });
  };
  return {label, ask};
}

void editClickedCard(DeckView& view, const ShownCard& card, bool isKeyboard) {
  if (view.screen == ScreenId::pick) {
    // The pick view's only button here is Cancel, so this closes it and gives the input back to
    // the deck view. It has to happen before the replacement, which opens a new deck view and sets
    // the focus there.
    view.defaultButtonCode({.isKeyboard = isKeyboard});
    return replaceTeamDeckCard(card.cardID);
  }
  rkLog("selected existing card:", card.originalPileIndex.ordinal(), card.name);
  const std::string prompt =
      tr("To replace:", "Which card will be replaced. ex. To replace: Rebound");
  chooseCardFor(card.originalPileIndex, prompt + " " + card.name, isKeyboard);
}

void selectReplacementCard(bool isKeyboard, Index place, std::string_view subtitle) {
  MODDABLE(selectReplacementCard, isKeyboard, place, subtitle);
  DeckView& view = pickView();
  view.selectMin = 0;
  view.selectMax = 1;
  const auto cancel = [](const PointerEvent& click) {
    rkLog("Cancel button click event");
    closeDeckScreen(pickView(), click.isKeyboard);
  };
  const PileDisplay display{.title = tr("Select a card", "select one card from a deck"),
                            .subtitle = std::string(subtitle),
                            .pile = std::make_shared<Pile>(getCandidates(place)),
                            .isKeyboard = isKeyboard};
  slideIn(createDeckScreen(false, view, display, {{cancelLabel(), cancel, KeyAction::esc}}),
          offscreen::right);
}

void replaceTeamDeckCard(std::string_view cardID) {
  MODDABLE(replaceTeamDeckCard, cardID);
  Team& team = editingTeam();
  // A remembered place beyond the deck is brought down to its size and so appends.
  const Index place = std::min<std::size_t>(teamEditor().replacingCardIndex, team.deck.size());
  const CardPtr card = cloneCard(cardEntry(cardID));
  // Set on a clone, so the catalogue's card keeps its own position. The deck view groups cards by
  // this value.
  card->position = positionAtPlace(place);
  // Ids and deck are changed at the same place. Ids unknown to the catalogue stay: replacing place
  // 1 of A, X, B with C gives A, X, C.
  if (const auto id = findCardID(team, place); id != team.cards.end()) {
    *id = cardID;
  } else {
    team.cards.emplace_back(cardID);
  }
  if (place < team.deck.size()) {
    team.deck[place] = card;
  } else {
    team.deck.push_back(card);
  }
  showChangedDeck(team, place);
}

void setPlayerName(int position, std::string_view oldName, ActorId label) {
  MODDABLE(setPlayerName, position, oldName, label);
  const auto rename = [position, label](const std::string& typed) {
    Team& team = editingTeam();
    const std::string name = cleanPlayerName(typed);
    // Positions count from 1, the list from 0. `at` throws for a position without a player.
    team.players.at(position - 1) = name;
    copyToTeamsList(team);
    setPlayerBarText(label, position, name);
  };
  createTextInput(true, tr("Player name"), oldName, tr("Set player name", "change player name"),
                  cancelLabel(), rename);
}

}  // namespace marrowick
