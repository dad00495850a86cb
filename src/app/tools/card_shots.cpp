/*
 * Draws the playable cards one after another at the same place, on a plain panel over the game,
 * and saves a picture of each. The filtered list also serves the match commands.
 */
#include "app/tools/card_shots.h"

#include "core/scripting/moddable.h"
#include "engine/console.h"
#include "engine/engine.h"
#include "engine/scene/actors.h"
#include "engine/scene/display.h"
#include "rules/cards/cards.h"
#include "widgets/cards/card_actor.h"
#include "widgets/palette.h"
#include "widgets/picture.h"

namespace marrowick {

// Erasing affects only this pile, but its pointers lead to the catalogue's own entries, so callers
// copy a card before they use it.
Pile playableCards() {
  Pile entries = getSortedCards();
  std::erase_if(entries, [](const CardPtr& entry) { return entry->is(CardTypes::Franchise); });
  return entries;
}

void screenshotAllCards() {
  MODDABLE(screenshotAllCards);
  constexpr Rectangle cardArea{805, 314, cardSize.w, cardSize.h};
  rnPressKey(escapeKeyCode);  // The open console would be in every picture.
  rkSetMouseCursorSize(0);
  const ActorId panel = createLayer(engine().tooltipLayer, "card shots");
  createBox(panel, centredOn({}, designSize), palette::courtBackground);
  for (const CardPtr& entry : playableCards()) {
    const ActorId card = createCardActor(panel, *std::make_shared<Card>(*entry), false);
    // Without a draw here, the picture would still show the frame before this card was added.
    rnForceDraw();
    rkScreenshot(cardArea, "shots/" + entry->cardID + ".png");
    // The next card takes the same place, so this one must be out of the picture.
    rkSetVisible(card, false);
  }
}

}  // namespace marrowick
