// The viewer as a question: the player marks cards of a pile, and confirms.

#pragma once

#include "rules/play/card_pick.h"
#include "screens/viewer/deck_view.h"

namespace marrowick {

/// It stays until a number of cards within the pick's bounds is confirmed; the play then goes on.
void showCardPick(const CardPickPtr& pick);

struct PickAnswer {
  bool ok = false;
  int count = 0;
};

/// Closes the pick view if `onClick` accepts what is marked.
DeckButton pickScreenSelectButton(std::function<PickAnswer(bool isKeyboard)> onClick);

/// Marks the card or takes its mark away. Where one card is asked for, a mark may also confirm.
void toggleMark(DeckView& view, ShownCard& card, bool isKeyboard);

void describe(Fields<PickAnswer>& fields);

}  // namespace marrowick
