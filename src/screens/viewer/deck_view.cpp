/*
 * Gives access to the state of the viewer's two screens, which the engine holds, and lists the
 * fields of the viewer's types under their text names.
 */
#include "screens/viewer/deck_view.h"

#include "core/scripting/fields.h"
#include "engine/engine.h"

namespace marrowick {

// Answers a reference to the engine's own view, so what one caller writes is there for the next.
DeckView& deckView(ScreenId screen) {
  return engine().screens.view<DeckView>(screen);
}

DeckView& pickView() {
  return deckView(ScreenId::pick);
}

void describe(Fields<ShownCard>& fields) {
  fields.inherit<Card>();
  fields.add("originalPileIndex", &ShownCard::originalPileIndex);
  fields.add("viewPos", &ShownCard::viewPos);
  fields.add("marker", &ShownCard::marker);
}

void describe(Fields<DeckButton>& fields) {
  fields.add("label", &DeckButton::label);
  fields.add("code", &DeckButton::code);
  fields.add("hotkey", &DeckButton::hotkey);
}

// The close callback and the two label styles are not among the listed fields.
void describe(Fields<DeckView>& fields) {
  fields.inherit<PileIconsView>();
  fields.addFieldsOf(&DeckView::wayBack);
  fields.add("cardLayer", &DeckView::cardLayer);
  fields.add("title", &DeckView::title);
  fields.add("subtitle", &DeckView::subtitle);
  fields.add("pile", &DeckView::pile);
  fields.add("defaultButtonCode", &DeckView::defaultButtonCode);
  fields.add("selectMin", &DeckView::selectMin);
  fields.add("selectMax", &DeckView::selectMax);
}

}  // namespace marrowick
