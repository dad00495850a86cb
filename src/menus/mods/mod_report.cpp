/*
 * Replaces whatever the holder contains with a wrapped text on a hint panel, and answers the
 * measured size, without the margin, so that a caller can place rows beneath it.
 */
#include "menus/mods/mod_report.h"

#include "engine/scene/actors.h"
#include "widgets/tooltip.h"

namespace marrowick {

Size setTextBlock(ActorId holder, std::string_view text, double top) {
  constexpr double margin = 12;
  rkRemoveChildren(holder);
  if (text.empty()) return {};
  const Size size = measureText(fonts::twentyone, text, reportWrap);
  const Point at{-size.w / 2, top};
  createHintPanel(holder, {at.x - margin, at.y - margin, size.w + 2 * margin, size.h + 2 * margin});
  createLabel(holder, text, {.font = fonts::twentyone, .at = at, .wrapWidth = reportWrap});
  return size;
}

}  // namespace marrowick
