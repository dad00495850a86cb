/*
 * Measures a click from the screen's middle, negative on the left, and finds the current
 * navigator.
 */
#include "widgets/navigator.h"

#include "core/installed.h"
#include "engine/engine.h"

namespace marrowick {

double sideOfClick(const PointerEvent& click) {
  return click.position.x - engine().screenW / 2.0;
}

Navigator& navigator() {
  return current<Navigator>();
}

}  // namespace marrowick
