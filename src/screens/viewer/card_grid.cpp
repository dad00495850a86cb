/*
 * Lays out the pile of a `DeckView` in rows and answers the pointer on its cards. With a team the
 * cards are grouped by position, and a bar above the first row of a group names the player.
 * `createCardGrid` records where each card rests and returns the rows, from which `linkCardGrid`
 * makes the focus links. The handlers keep the screen's id and look up view and card at the event,
 * and that lookup also puts the cards back in their resting places.
 */
#include "screens/viewer/card_grid.h"

#include <fmt/core.h>

#include "core/scripting/moddable.h"
#include "core/translate.h"
#include "engine/engine.h"
#include "engine/input/links.h"
#include "engine/input/pointer.h"
#include "engine/scene/actors.h"
#include "engine/scene/transitions.h"
#include "rules/cards/positions.h"
#include "screens/viewer/pick_screen.h"
#include "screens/viewer/team_editor.h"
#include "widgets/button.h"
#include "widgets/cards/card_actor.h"
#include "widgets/cards/card_hints.h"
#include "widgets/scrolling.h"

namespace marrowick {
namespace {

constexpr double gridTop = -400;
constexpr double columnGap = 40;
// The first row of an ungrouped grid has its centre at -400 + 250 = -150, just at the top of
// `focusWindow`, so focusing it does not scroll.
constexpr double rowHeight = 500;

constexpr double barInset = 20;
constexpr Size nameButtonSize{400, 60};

/// The heights between which the centre of a focused card is kept.
constexpr ScrollWindow focusWindow{-150, 250};

bool canChooseCards(const DeckView& view) {
  return view.selectMax > 0 || engine().isTeamEditor;
}

ActorId createGridCard(DeckView& view, ShownCard& card, Point at) {
  constexpr Point markerPlace{0, -70};
  // The resting place within the layer. Hovering lifts the card from here, and `getDeckViewCard`
  // brings it back.
  card.viewPos = at;
  rkSetPosition(createCardActor(view.cardLayer, card, false), at);
  ActorHandlers handlers{.onMouseIn = getMouseInDeckScreenCard(view),
                         .onMouseOut = getMouseOutDeckScreenCard(view)};
  if (canChooseCards(view)) {
    handlers.onClickLeft = getClickLeftDeckScreenCard(view);
    card.marker =
        createPicture(card.actorID, "cards/parts/marker", {.at = markerPlace, .visible = false});
  } else if (isTouchUI()) {
    // Inspection mode explains only what takes a tap.
    handlers.also = Event::onClickLeft;
  }
  // Events report this actor, so it is also the one by which `getDeckViewCard` finds the card and
  // to which the focus links lead.
  hookHandlers(card.okvirID, handlers);
  return card.okvirID;
}

ActorId createNameButton(ActorId cardLayer, Point at, const Team& team, int position,
                         ActorId label) {
  // The handler shares ownership of the team, which therefore lives as long as the button can be
  // clicked. The name is read at the click, so a later change is seen. Positions count from 1 and
  // `players` from 0.
  Button button{
      .labelFont = std::string(fonts::cardName),
      .labelText = tr("Set player name", "change player name"),
      .onClick = [owner = team.shared_from_this(), position,
                  label] { setPlayerName(position, owner->players.at(position - 1), label); },
      .padding = {9, 10, 9, 10},
      .fixed = true};
  if (position == 1) {
    // No card lies above it whose focus would bring it out from under the header.
    button.mouseInEvent = [cardLayer](const PointerEvent& event) {
      if (event.other) actorTransitionWithClear(cardLayer, [] { rkMoveTo({}, 0.2); });
    };
  }
  return createFlatButton(cardLayer, {at.x, at.y, nameButtonSize.w, nameButtonSize.h}, button).id;
}

double lowestCardY(const DeckView& view) {
  // Greater heights lie lower. An empty pile gives 0, and so does a single ungrouped row, whose
  // centre is at -150.
  double lowest = 0;
  for (const ShownCardPtr& card : view.pile) lowest = std::max(lowest, card->viewPos.y);
  return lowest;
}

/// Answers how far the layer moves.
double scrollToCard(const DeckView& view, const ShownCard& card) {
  constexpr double roomForBar = 20;
  const double shownAt = rkGetPosition(view.cardLayer).y + card.viewPos.y;
  double amount = 0;
  // A card shown at -250 moves the layer by -150 + 20 + 250 = 120 and comes to rest at -130. One
  // shown at 850 moves it by 250 - 850 = -600. Between the two bounds the amount stays 0.
  if (shownAt < focusWindow.top) amount = focusWindow.top + roomForBar - shownAt;
  if (shownAt > focusWindow.bottom) amount = focusWindow.bottom - shownAt;
  scrollView({0, amount}, 1, lowestCardY(view), view.cardLayer);
  return amount;
}

void linkToButtons(const GridRow& firstRow, const std::vector<ActorId>& buttons) {
  for (const ActorId frame : firstRow.frames) {
    for (const ActorId button : buttons) {
      // Where the first row has a name button, the focus passes through it on the way between the
      // upper buttons and the cards.
      linkTopToBottom(firstRow.barButton ? std::vector{button, firstRow.barButton, frame}
                                         : std::vector{button, frame});
    }
  }
}

}  // namespace

double CardGrid::width() const {
  // The last column has no gap after it. Five cards 300 wide would take 5 * 340 - 40 = 1660.
  return columns() * (cardSize.w + columnGap) - columnGap;
}

Point CardGrid::cardCentre(Index column, double rowTop) const {
  return {left() + column * (cardSize.w + columnGap) + cardSize.w / 2, rowTop + rowHeight / 2};
}

std::vector<GridRow> createCardGrid(DeckView& view, const Team* team) {
  constexpr double barDrop = 14;
  constexpr double barMargin = 40;
  const CardGrid grid{.isGrouped = team != nullptr};
  std::vector<GridRow> rows;
  double top = gridTop;
  std::optional<int> group;
  // The copied list points to the same cards, so the places stored in them reach the view's pile,
  // while a change to that pile could not disturb the loop.
  for (const ShownCardPtr& card : std::vector(view.pile)) {
    // `group` is empty at first, so with a team the first card opens a group. The pile must be
    // sorted by position, or a position would get more than one bar.
    const bool startsGroup = team && card->position != group;
    if (startsGroup || rows.empty() || rows.back().frames.size() == grid.columns()) {
      // The top moves on when an earlier row exists. With five columns, seven cards without a team
      // make rows of five and two, with their tops at -400 and 100.
      if (!rows.empty()) top += rowHeight;
      rows.emplace_back();
    }
    GridRow& row = rows.back();
    if (startsGroup) {
      group = card->position;
      const PlayerBar bar =
          createPlayerBar(view.cardLayer, *team, *group, grid.width(), top + barDrop);
      row.barButton = bar.button;
      // Moves the cards of this row below the bar, and with them the rows that follow.
      top += bar.height + barMargin;
    }
    // The number of frames so far is the column of the next card.
    row.frames.push_back(createGridCard(view, *card, grid.cardCentre(row.frames.size(), top)));
  }
  return rows;
}

void linkCardGrid(const std::vector<GridRow>& rows, const std::vector<ActorId>& buttons,
                  const std::vector<ActorId>& icons) {
  if (rows.empty() && !buttons.empty()) {
    // Without cards there is no row to link to, so the icons lead directly to the last button.
    for (const ActorId icon : icons) linkLeftToRight({icon, buttons.back()});
  }
  const GridRow* above = nullptr;
  for (const GridRow& row : rows) {
    // `front` needs no check, because `createCardGrid` puts a card into a row as soon as it opens
    // it.
    for (const ActorId icon : icons) linkLeftToRight({icon, row.frames.front()});
    linkLeftToRight(row.frames);
    if (above) {
      linkRowsAlignedLeft(above->frames, row.frames);
      // The name button is at the right end of its bar, so it goes between the last cards of the
      // two rows, after the rows themselves have been linked.
      if (row.barButton) linkTopToBottom({above->frames.back(), row.barButton, row.frames.back()});
    } else {
      linkToButtons(row, buttons);
    }
    above = &row;
  }
}

PlayerBar createPlayerBar(ActorId cardLayer, const Team& team, int position, double width,
                          double top) {
  MODDABLE(createPlayerBar, cardLayer, team, position, width, top);
  constexpr double padding = 10;
  constexpr double roomForButton = 30;
  const bool isEditable = engine().isTeamEditor && isPlayerPosition(position);
  const double textHeight = measureText(fonts::cardName, getPositionString(position)).h;
  // The button is higher than the text, so an editable bar starts 15 lower and reports 30 more
  // height. With text 40 high the band is 60 high, and the reported height is 70 instead of 40.
  if (isEditable) top += roomForButton / 2;
  const Rectangle band{-width / 2, top, width, textHeight + 2 * padding};
  const double middle = band.y + band.h / 2;
  createBox(cardLayer, band, black.withAlpha(200));

  const ActorId line = createLayer(cardLayer, "player bar", {band.x + barInset, middle});
  const ActorId label = rkCreateActor(line, "player name");
  // A position that is not a player's has no entry in `players`, so the list must not be read for
  // it.
  setPlayerBarText(label, position, isPlayerPosition(position) ? team.players[position - 1] : "");
  if (!isEditable) return {textHeight};
  const Point buttonAt{(width - nameButtonSize.w) / 2, middle};
  return {textHeight + roomForButton, createNameButton(cardLayer, buttonAt, team, position, label)};
}

void setPlayerBarText(ActorId label, int position, std::string_view playerName) {
  std::string text = tr("Team cards", "Cards that belong to the whole team, not particular player");
  // Worked out from the grouped grid, so that the text can be set again with nothing but the label
  // at hand. In the editor the name button takes another 400 from it.
  double room = CardGrid{.isGrouped = true}.width() - 2 * barInset;
  if (isPlayerPosition(position)) {
    const std::string abbreviation = getPositionString(position);
    // A name equal to the abbreviation counts as not set and is left out, so that it does not
    // appear twice. The editor shows it all the same.
    const bool isNamed = engine().isTeamEditor || playerName != abbreviation;
    text = "[color:#cccccc]" + abbreviation;
    if (isNamed) text += fmt::format("[color:#ffffff]  {}", playerName);
    if (engine().isTeamEditor) room -= nameButtonSize.w;
  }
  setLabel(label, text,
           {.font = fonts::cardName, .anchor = VerticalAlign::middle, .maxWidth = room});
}

Nullable<ShownCard> getDeckViewCard(DeckView& view, ActorId okvirID) {
  MODDABLE(getDeckViewCard, view, okvirID);
  Nullable<ShownCard> found;
  // The loop goes on after a match, because it also returns every card to its resting place. Null
  // if no card has this frame.
  for (const ShownCardPtr& card : view.pile) {
    rkSetPosition(card->actorID, card->viewPos);
    if (card->okvirID == okvirID) found = card;
  }
  return found;
}

EventHandler getClickLeftDeckScreenCard(const DeckView& view) {
  MODDABLE(getClickLeftDeckScreenCard, view);
  // Keeps the screen's id instead of a reference to the view, which is looked up again at each
  // click.
  return [screen = view.screen](const PointerEvent& click) {
    const Nullable<ShownCard> card = getDeckViewCard(deckView(screen), click.actor);
    if (!card) return;
    if (engine().isTeamEditor) {
      editClickedCard(deckView(screen), *card, click.isKeyboard);
    } else {
      toggleMark(deckView(screen), *card, click.isKeyboard);
    }
  };
}

EventHandler getMouseInDeckScreenCard(const DeckView& view) {
  MODDABLE(getMouseInDeckScreenCard, view);
  return [screen = view.screen](const PointerEvent& event) {
    DeckView& shown = deckView(screen);
    clearTooltips();
    const Nullable<ShownCard> card = getDeckViewCard(shown, event.actor);
    if (!card) return;
    double layerY = rkGetPosition(shown.cardLayer).y;
    // The layer's height was read before the scrolling, so adding the distance gives the height at
    // which it will come to rest, and the hints are placed for that.
    if (event.other) layerY += scrollToCard(shown, *card);
    createCardDescriptionTooltips(*card, layerY - hoverLift);
    // Must come after the lookup, which would put the card down again.
    rkSetPosition(card->actorID, card->viewPos - Point{0, hoverLift});
    activateCardIdleAnimation(card.get(), true);
  };
}

EventHandler getMouseOutDeckScreenCard(const DeckView& view) {
  MODDABLE(getMouseOutDeckScreenCard, view);
  return [screen = view.screen](const PointerEvent& event) {
    clearTooltips();
    // The lookup also lowers the card that hovering had lifted.
    activateCardIdleAnimation(getDeckViewCard(deckView(screen), event.actor).get(), false);
  };
}

EventHandler getMouseWheelDeckScreen(const DeckView& view) {
  MODDABLE(getMouseWheelDeckScreen, view);
  return [screen = view.screen](const PointerEvent& wheel) {
    const DeckView& shown = deckView(screen);
    // Lets the lowest row rise until its centre is at 250. If that centre lies at 1350, the range
    // is 1100.
    scrollByWheel(wheel, lowestCardY(shown) - focusWindow.bottom, shown.cardLayer);
  };
}

void describe(Fields<PlayerBar>& fields) {
  fields.spread();
  fields.add("height", &PlayerBar::height);
  fields.add("button", &PlayerBar::button);
}

}  // namespace marrowick
