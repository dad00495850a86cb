/*
 * Builds the info button of the touch interface and switches inspection mode on and off. Each
 * button's click handler carries its own `InspectedScreen`, a record of what the mode has to
 * change and later restore. Starting the mode stores that record in the widget state, and
 * `endInspection` takes it out again, so the mode can be ended without knowing which screen began
 * it. `engine().infoVisible` decides which way the next tap on the button goes.
 */
#include "widgets/inspection.h"

#include <fmt/core.h>

#include "core/installed.h"
#include "core/scripting/moddable.h"
#include "core/translate.h"
#include "engine/engine.h"
#include "engine/input/focus.h"
#include "engine/scene/actors.h"
#include "widgets/button.h"
#include "widgets/widget_state.h"

namespace marrowick {
namespace {

constexpr Color darkened{99, 99, 99};
constexpr Rectangle hintPanel{-960, 270, 560, 300};
constexpr Color hintPanelColor{67, 117, 93, 220};

ActorId createHint(ActorId parent, Point at, bool withPanel) {
  const ActorId hint = rkCreateActor(parent, "info hint");
  if (withPanel) createBox(hint, hintPanel, hintPanelColor);
  const std::string text =
      fmt::format("[color:#ffffff]{}\n\n[color:#eeeeee]{}\n\n{}", tr("INSPECTION MODE ACTIVE"),
                  tr("Select objects on the screen to get more info."),
                  tr("Select  [gfx:INFO]  again to finish."));
  // The text keeps the same margin on the right as on the left. With `at.x` at -930 the margin is
  // 30, which leaves 560 - 60 = 500 to wrap in. The room is used up once `at.x` reaches the middle
  // of the panel.
  const double panelRoom = hintPanel.w - 2 * (at.x - hintPanel.x);
  createLabel(hint, text,
              {.font = fonts::twentySeven, .at = at, .wrapWidth = withPanel ? panelRoom : 1000});
  rkSetVisible(hint, false);
  return hint;
}

void showInspection(const InspectedScreen& screen, bool on) {
  rkSetImage(screen.buttonImage, on ? "ui/icon-info-pushed" : "ui/icon-info");
  rkSetColor(screen.root, on ? darkened : screen.shade);
  rkSetGroupVisible(glowName, on);
  rkSetVisible(screen.hint, on);
}

void toggleInspection(const InspectedScreen& screen) {
  if (engine().infoVisible) return endInspection();
  engine().infoVisible = Inspection::justStarted;
  current<WidgetState>().inspected = screen;
  showInspection(screen, true);
}

}  // namespace

void createInfoButton(ActorId root, ActorId parent, Point at, Point hintAt, ScreenView& screen,
                      std::optional<Color> shade, bool addHintBackgroundPanel) {
  MODDABLE(createInfoButton, root, parent, at, hintAt, screen, shade, addHintBackgroundPanel);
  if (!isTouchUI()) return;
  const ButtonActors button = createIconButton(parent, at, "ui/icon-info", {.mouseInEvent = {}});
  screen.infoButton = button.id;
  screen.infoButtonImg = button.back;
  screen.infoHint = createHint(parent, hintAt, addHintBackgroundPanel);

  // The handler outlives this call, so it captures the record by value.
  const InspectedScreen inspected{root, shade.value_or(white), button.back, screen.infoHint};
  hookEvent(eventHandlers().onClickLeft, button.id, [inspected] { toggleInspection(inspected); });
}

void endInspection() {
  engine().infoVisible.reset();
  // The record is emptied as it is read, so a second call finds nothing to restore and only resets
  // the flag.
  if (const auto screen = std::exchange(current<WidgetState>().inspected, std::nullopt)) {
    showInspection(*screen, false);
  }
}

}  // namespace marrowick
