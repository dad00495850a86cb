/*
 * Shows a row of newly available cards on a modal panel that zooms in, and zooms out again when
 * the player continues. The cards are picked from the catalogue by level, copied, and laid out
 * around the centre. Closing starts the shrinking and the return to the main menu together.
 */
#include "screens/endings/new_cards_panel.h"

#include "core/lists.h"
#include "core/log.h"
#include "core/scripting/moddable.h"
#include "core/translate.h"
#include "engine/input/focus.h"
#include "engine/scene/actors.h"
#include "engine/scene/transitions.h"
#include "rules/cards/cards.h"
#include "screens/endings/ending_parts.h"
#include "widgets/cards/card_actor.h"
#include "widgets/navigator.h"
#include "widgets/screen.h"

namespace marrowick {
namespace {

constexpr Color rayTint{110, 170, 255};
constexpr double cardPitch = 260;
constexpr double cardScale = 0.8;
constexpr double smallest = 0.1;
constexpr double zoomSeconds = 0.3;

Pile cardsUnlockedAt(int level) {
  Pile unlocked = getSortedCards();
  // The level must match exactly, so cards from lower levels are not shown again. Cards that never
  // drop are left out even at the right level.
  std::erase_if(unlocked, [level](const CardPtr& card) {
    return card->drop.minlevel != level || card->drop.scope == Drop::never;
  });
  return sortWithoutAdjacent(unlocked);
}

void createCardRow(ActorId panel, const Pile& row) {
  // Centres the row on x 0: three cards stand at -260, 0 and 260, four at -390, -130, 130 and 390.
  double x = -(length(row) - 1) * cardPitch / 2;
  for (const CardPtr& entry : row) {
    // A copy, so that the catalogue's entry never remembers an actor.
    const ActorId actor = createCardActor(panel, *std::make_shared<Card>(*entry), false);
    rkSetPosition(actor, {x, 0});
    rkSetScale(actor, cardScale);
    x += cardPitch;
  }
}

void close(ActorId panel) {
  // Stops a second press during the zoom from closing the panel twice.
  unhookEvents(panel);
  actorTransition(panel, [panel] {
    rkScaleTo(smallest, zoomSeconds);
    // Queued behind the scaling, so the panel is removed only once it has shrunk.
    rkExecuteCode([panel] { transitionRemoveActor(panel); });
  });
  navigator().exitToMainMenu(false);
}

}  // namespace

void createCardsUnlockedPanel(ActorId parent, int level, bool isKeyboard) {
  MODDABLE(createCardsUnlockedPanel, parent, level, isKeyboard);
  rkLog("createCardsUnlockedPanel");
  const ActorId panel = createModalLayer(parent, "cards unlocked panel");
  createRays(panel, rayTint);
  createCardRow(panel, cardsUnlockedAt(level));
  createHeadline(panel, tr("NEW CARDS UNLOCKED", "player has unlocked new content"), -350);
  takeInput(createContinueButton(panel, 300, [panel] { close(panel); }), keyboardNavigation,
            isKeyboard);

  // The panel is built at full size and must be small before the transition begins, or there would
  // be nothing to zoom.
  rkSetScale(panel, smallest);
  actorTransitionWithClear(panel, [] { rkScaleTo(1, {zoomSeconds, Interpolation::easeOutBack}); });
}

}  // namespace marrowick
