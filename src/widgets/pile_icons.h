// The column of icons by which the viewer and the reward screen lead to the piles of one side.

#pragma once

#include <map>
#include <vector>

#include "engine/input/key_action.h"
#include "engine/screens.h"
#include "rules/match/participant.h"
#include "widgets/pile_icon.h"

namespace marrowick {

/// The click that a key stands for.
struct PileShortcut {
  EventHandler handler;
  ActorId gfx;
};

/// The view of a screen that can have pile icons.
struct PileIconsView : ScreenView {
  ScreenId screen = ScreenId::deck;  ///< By which its handlers find it again.
  bool duringMatch = false;
  std::map<KeyAction, PileShortcut> keyboardShortcuts;

  PileIcon iconDeck;
  PileIcon iconDrawPile;
  PileIcon iconDiscardPile;
  PileIcon iconRemovePile;

  // Only on the reward screen.
  PileIcon iconOpponentDeck;
  Nullable<Participant> shownTeam;
};

/// The deck's icon and, with `showAllIcons`, those of the match's piles below it. They are linked
/// from top to bottom and have their shortcuts. Answers the actors that take the focus.
std::vector<ActorId> createDeckPileIcons(Participant& team, bool showAllIcons, ActorId root,
                                         PileIconsView& view);

/// An icon that opens one of the side's piles, and shows how many cards that holds.
void createDeckPileIcon(PileIconsView& view, PileIcon& icon, Participant& side, const Pile& pile,
                        Point at, Color tint);

/// Clicks the icon whose shortcut the action is. Answers whether there is one.
bool usePileShortcut(const PileIconsView& view, KeyAction action);

/// Stops at the first icon for which `visit` answers something, and answers that.
Value forEachDeckPileIcon(PileIconsView& view, const std::function<Value(PileIcon&)>& visit);

/// Null for an actor that is none of the view's icons.
PileIcon* getDeckPileFromIcon(PileIconsView& view, ActorId actor);
PileDescription getDeckPileIconDescription(const PileIconsView& view, ActorId actor);

struct NamedPile {
  Nullable<Pile> pile;  ///< Null for an actor that is none of the view's icons.
  std::string name;
};

NamedPile getPileInfoFromIconDeck(const PileIconsView& view, Participant& team, ActorId actor);

EventHandler onClickLeftDeckPileIcon(const PileIconsView& view, Participant& team);
EventHandler onMouseInDeckPileIcon(const PileIconsView& view);
EventHandler onMouseOutDeckPileIcon(const PileIconsView& view);

void describe(Fields<PileShortcut>& fields);
void describe(Fields<PileIconsView>& fields);
void describe(Fields<NamedPile>& fields);

}  // namespace marrowick
