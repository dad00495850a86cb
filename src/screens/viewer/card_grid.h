// The cards of the viewer: their rows, the bars that name each player, and what a card does under
// the pointer.

#pragma once

#include "screens/viewer/deck_view.h"

namespace marrowick {

/// At most four cards to a row, which leaves room at the sides for tooltips and for swiping.
struct CardGrid {
  bool isGrouped = false;

  std::size_t columns() const { return isGrouped ? 3 : 4; }
  double width() const;
  double left() const { return -width() / 2; }
  double right() const { return width() / 2; }
  Point cardCentre(Index column, double rowTop) const;
};

/// What the focus moves over in one row.
struct GridRow {
  std::vector<ActorId> frames;
  ActorId barButton;  ///< Of the player's bar right above it.
};

/// Lays the view's `pile` out on its card layer; grouped, when there is a team.
std::vector<GridRow> createCardGrid(DeckView& view, const Team* team);

/// Links the rows with each other, with the buttons above them and the icons to their left.
void linkCardGrid(const std::vector<GridRow>& rows, const std::vector<ActorId>& buttons,
                  const std::vector<ActorId>& icons);

struct PlayerBar {
  double height = 0;
  ActorId button;  ///< Only in the team editor.
};

PlayerBar createPlayerBar(ActorId cardLayer, const Team& team, int position, double width,
                          double top);
void setPlayerBarText(ActorId label, int position, std::string_view playerName);

/// The card that has this frame, or null. It also puts every card back at its `viewPos`.
Nullable<ShownCard> getDeckViewCard(DeckView& view, ActorId okvirID);

EventHandler getClickLeftDeckScreenCard(const DeckView& view);
EventHandler getMouseInDeckScreenCard(const DeckView& view);
EventHandler getMouseOutDeckScreenCard(const DeckView& view);
EventHandler getMouseWheelDeckScreen(const DeckView& view);

void describe(Fields<PlayerBar>& fields);

}  // namespace marrowick
