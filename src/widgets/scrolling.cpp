/*
 * Scrolls a layer by moving its y, within limits set by how much content lies beyond the screen.
 * Wheel and focus both end in scrollView, while the touch buttons send wheel events to the panel's
 * own handler. Only scrollToTop sets the position directly.
 */
#include "widgets/scrolling.h"

#include <algorithm>

#include "core/scripting/moddable.h"
#include "engine/engine.h"
#include "engine/input/pointer.h"
#include "engine/input/swipe.h"
#include "engine/scene/actors.h"
#include "engine/scene/transitions.h"
#include "widgets/picture.h"

namespace marrowick {
namespace {

constexpr double buttonX = 880;
constexpr double buttonDistance = 360;
constexpr double buttonStep = 25;
constexpr double buttonScrollSpeed = 10;

}  // namespace

void scrollView(Point amount, double scrollSpeed, double extraContent, ActorId layer) {
  MODDABLE(scrollView, amount, scrollSpeed, extraContent, layer);
  const double steps = amount.x != 0 ? amount.x : amount.y;
  // Returns before anything is cleared, so an empty step leaves tooltips and a running glide
  // alone.
  if (steps == 0) return;
  clearTooltips();

  const double delta = steps * scrollSpeed;
  const double asked = rkGetPosition(layer).y + delta;
  // With 600 of extra content, a layer at -500 moved by -250 asks for -750 and is allowed -600. A
  // negative `extraContent` counts as 0, which keeps the bounds in the order that std::clamp
  // requires.
  const double allowed = std::clamp(asked, -std::max(extraContent, 0.0), 0.0);
  actorTransitionWithClear(layer, [&] {
    // The full step is played even past an end, and the second move then brings the layer back.
    rkMoveBy({0, delta}, scrollGlide);
    if (allowed != asked) rkMoveTo({0, allowed}, scrollGlide.seconds);
  });
}

void scrollByWheel(const PointerEvent& wheel, double extraContent, ActorId layer) {
  scrollView(wheel.position, engine().mouseWheelScrollSpeed, extraContent, layer);
}

void scrollIntoView(double y, ScrollWindow window, double extraContent, ActorId layer) {
  const double shownAt = y + rkGetPosition(layer).y;
  // In a window from 100 to 400, a row shown at 550 gives 400 - 550 = -150. A row already inside
  // gives 0, and nothing moves.
  scrollView({0, std::clamp(shownAt, window.top, window.bottom) - shownAt}, 1, extraContent, layer);
}

void scrollToTop(ActorId layer) {
  actorTransitionWithClear(layer);
  rkSetPosition(layer, {});
}

void createScrollButtons(ActorId parent, ActorId panel, double ypos) {
  MODDABLE(createScrollButtons, parent, panel, ypos);
  if (!isTouchUI() || !engine().scrollUsingButtons) return;
  // The speed is engine-wide. A handler that uses scrollByWheel turns one press into 25 * 10 =
  // 250.
  engine().mouseWheelScrollSpeed = buttonScrollSpeed;

  const auto add = [&](std::string_view name, std::string_view image, double y, double step) {
    const ActorId button =
        createPicture(parent, image, {.at = {buttonX, y}, .options = topLeft, .name = name});
    const auto scroll = [panel, step] { onMouseWheel({.actor = panel, .position = {0, step}}); };
    hookHandlers(button, {.onClickLeft = scroll});
  };
  add("btn up", "btn2d/button-up", ypos, buttonStep);
  add("btn down", "btn2d/button-down", ypos + buttonDistance, -buttonStep);
}

}  // namespace marrowick
