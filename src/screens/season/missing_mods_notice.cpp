/*
 * Lays a modal notice over the season screen and takes the input until its button is pressed. Then
 * the keys that were active before go back to the season, and the layer is removed.
 */
#include "screens/season/missing_mods_notice.h"

#include "core/scripting/moddable.h"
#include "core/text.h"
#include "core/translate.h"
#include "engine/engine.h"
#include "engine/input/focus.h"
#include "engine/input/keyboard.h"
#include "engine/scene/actors.h"
#include "engine/scene/transitions.h"
#include "screens/season/season_view.h"
#include "widgets/button.h"
#include "widgets/label.h"
#include "widgets/picture.h"
#include "widgets/screen.h"

namespace marrowick {
namespace {

constexpr Color backdropColor{20, 20, 20};
constexpr double titleTop = -400;
constexpr double textGap = 30;
constexpr double buttonGap = 100;
constexpr double lowestButton = 500;

// The first colour tag sets off the names of the mods, the second returns to white for the advice
// after them.
std::string explanation() {
  return tr("Mods now inactive were active when the game was saved:") + "[color:#e6e666]\n\n" +
         join(engine().showMissingMods, ", ") + "\n\n[color:#ffffff]" +
         tr("You might want to go back and activate these mods before playing.");
}

}  // namespace

void createMissingModsNotice() {
  MODDABLE(createMissingModsNotice);
  const ActorId layer = createModalLayer(seasonView().actorID, "missing mods");
  createBackdrop(layer, backdropColor);
  const Label title =
      createLabel(layer, tr("Missing mods", "some mods are not loaded"),
                  {.font = fonts::sixty, .at = {0, titleTop}, .align = Align::centre});
  const double textTop = titleTop + title.size.h + textGap;
  const Label text = createLabel(layer, explanation(),
                                 {.at = {0, textTop}, .align = Align::centre, .wrapWidth = 1600});

  // Copies the current key handler now, before takeInput at the end replaces it. Captured any
  // later, it would be the notice's own, and the season's shortcuts would not come back.
  const auto dismiss = [layer, seasonKeys = keyboard().keyDown] {
    rkSetVisible(layer, false);
    // The notice goes whatever a script left of the tabs.
    const auto& tabs = seasonView().tabs;
    takeInput(tabs.empty() ? noActor : tabs.front()->buttonID, seasonKeys, true);
    transitionRemoveActor(layer);
  };
  // Follows the text at a distance of 100, but no lower than 500: a text that ends at 300 puts it
  // at 400, one that ends at 450 at 500 and not 550.
  const ActorId button =
      createTextButton(
          layer, tr("Got it!", "Confirmation during tutorial"), dismiss,
          {.at = {0, std::min(textTop + text.size.h + buttonGap, lowestButton)}, .height = 84})
          .id;
  // The season's shortcuts would raise its tabs above the notice.
  takeInput(button, keyboardNavigation, true);
}

}  // namespace marrowick
