// Text that is placed by the edge or the middle that matters, without arithmetic on its size:
//
//   createLabel(root, tr("SELECT REGION"),
//               {.font = fonts::sixty, .at = {0, -500}, .align = Align::centre});
//
// A label that changes keeps its style in a constant, and is rewritten with `setLabel`.

#pragma once

#include <string_view>

#include "engine/scene/actors.h"
#include "engine/scene/fonts.h"

namespace marrowick {

inline constexpr int dropShadow = 2;

struct LabelStyle {
  std::string_view font = fonts::main;
  Point at;
  Color color;
  Align align = Align::left;                  ///< Which side of every line lies at `at`.
  VerticalAlign anchor = VerticalAlign::top;  ///< Which side of the whole text lies at `at`.
  double wrapWidth = 1900;
  double maxWidth = 0;  ///< Wider text is scaled down to it. 0 is no limit.
  int shadow = 0;
  std::string_view name = "label";  ///< Of the actor.
};

struct Label {
  ActorId actor;
  Size size;  ///< As it is shown.
};

Label createLabel(ActorId parent, std::string_view text, const LabelStyle& style);

/// Writes the text, then places and scales the actor for it. Answers the size as it is shown.
Size setLabel(ActorId actor, std::string_view text, const LabelStyle& style);

Size measureText(std::string_view font, std::string_view text,
                 double wrapWidth = LabelStyle().wrapWidth);

}  // namespace marrowick
