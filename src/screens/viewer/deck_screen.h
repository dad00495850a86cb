// The viewer: a list of cards as a scrolling grid, over whatever screen is shown. Closing it gives
// the keys and the focus back to that screen.

#pragma once

#include "screens/viewer/deck_view.h"
#include "widgets/palette.h"

namespace marrowick {

struct PileDisplay {
  std::string title;
  std::string subtitle;
  PilePtr pile = std::make_shared<Pile>();
  Color colour = palette::blue;  ///< Of the header.
  bool isKeyboard = false;
  Nullable<Team> team;  ///< Groups the cards under the names of this team's players.
  bool inOrder = true;  ///< Otherwise cards that are not grouped are shuffled.
};

/// Opens the deck view. In the team editor it has the buttons that edit the team.
void showDeck(bool duringMatch, double x, const PileDisplay& display,
              std::function<void()> callbackAfterClose = {});
/// The open deck view is rebuilt for another pile, and still leads back to where it was first
/// opened.
void switchDeckPile(const PileDisplay& display, double x);

/// A team's deck, outside a match.
void showTeamDeck(Team& team, double x, bool isKeyboard);

/// How one of a side's piles is shown: under its name, in the side's colour.
PileDisplay displayOfPile(Participant& side, Pile& pile, bool isKeyboard);

/// Builds either view anew, and answers its root for the caller to slide in.
ActorId createDeckScreen(bool duringMatch, DeckView& view, const PileDisplay& display,
                         const DeckButtons& buttons);
void closeDeckScreen(DeckView& view, bool isKeyboard);

DeckButton deckScreenCloseButton(std::function<void()> callbackAfterClose);
KeyHandler onKeyDownDeck(const DeckView& view, const DeckButtons& buttons);

void describe(Fields<PileDisplay>& fields);

}  // namespace marrowick
