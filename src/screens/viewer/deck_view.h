// What the viewer remembers. It has two screens that are built alike: the deck view shows a pile,
// and the pick view has the player choose from one. Either can open over the other.

#pragma once

#include "widgets/label.h"
#include "widgets/pile_icons.h"
#include "widgets/screen.h"

namespace marrowick {

/// The viewer never touches the pile that it is given: it shows clones, whose `source` lies there.
struct ShownCard : Card {
  Index originalPileIndex;
  Point viewPos;   ///< Where it rests on the card layer.
  ActorId marker;  ///< Only where cards can be chosen.
};

using ShownCardPtr = std::shared_ptr<ShownCard>;

struct DeckButton {
  std::string label;
  EventHandler code;
  std::optional<KeyAction> hotkey;
};

/// From right to left.
using DeckButtons = std::vector<DeckButton>;

struct DeckView : PileIconsView {
  WayBack wayBack;
  std::function<void()> callbackAfterClose;

  ActorId cardLayer;
  ActorId title;
  ActorId subtitle;  ///< The count of the marked cards, after the subtitle's text.
  LabelStyle titleStyle;
  LabelStyle countStyle;

  std::vector<ShownCardPtr> pile;  ///< In the order in which they are shown.
  EventHandler defaultButtonCode;  ///< That of the last button.
  int selectMin = 0;
  int selectMax = 0;
};

/// `screen` is `deck` or `pick`.
DeckView& deckView(ScreenId screen = ScreenId::deck);
DeckView& pickView();

void describe(Fields<ShownCard>& fields);
void describe(Fields<DeckButton>& fields);
void describe(Fields<DeckView>& fields);

}  // namespace marrowick
