/*
 * Builds tooltips from two labels and a panel. `createTooltip` makes the labels first, because
 * their measured sizes decide how large the panel becomes, and then moves the panel behind them.
 * `showTooltip` does the same inside a new holder on the engine's tooltip layer, so that moving
 * the holder moves all three. The two `describe` functions list the fields of the size and the
 * options by name.
 */
#include "widgets/tooltip.h"

#include <algorithm>

#include "core/scripting/moddable.h"
#include "engine/engine.h"
#include "engine/scene/actors.h"
#include "widgets/label.h"
#include "widgets/palette.h"
#include "widgets/picture.h"

namespace marrowick {
namespace {

constexpr double textWidth = 490;
constexpr Color bodyColor{230, 230, 230};
constexpr Point textInset{17, 12};
constexpr Size margins{50, 38};

}  // namespace

TooltipSize createTooltip(ActorId layer, Point at, TooltipPositions* positions,
                          std::string_view title, std::string_view text,
                          const TooltipOptions* options) {
  MODDABLE(createTooltip, layer, at, positions, title, text, options);
  LabelStyle style{
      .font = fonts::twentyone, .at = at, .color = palette::gold, .wrapWidth = textWidth};
  const Label heading = createLabel(layer, title, style);
  // The body starts where the measured heading ends, so a heading that wraps pushes it down.
  style.at.y += heading.size.h;
  style.color = bodyColor;
  const Label body = createLabel(layer, text, style);

  // A heading of 200 by 30 over a body of 300 by 60 gives a box of 350 by 128.
  TooltipSize size{std::max(heading.size.w, body.size.w) + margins.w,
                   heading.size.h + body.size.h + margins.h};
  // Replaces the width of the box only; the texts have already been wrapped at `textWidth`.
  if (options && options->fixedWidth) size.boxW = *options->fixedWidth;
  // The panel starts up and left of the text: `at` {100, 100} puts its corner at {83, 88}. Of the
  // margins, 33 remain on the right and 26 below.
  const Point corner = at - textInset;
  const ActorId panel =
      createHintPanel(layer, {corner.x, corner.y, size.boxW, size.boxH}, "tooltip back");
  rkStackInstant(panel, -2);  // Behind its two texts.

  if (positions) {
    for (const ActorId actor : {panel, heading.actor, body.actor}) {
      (*positions)[actor] = rkGetPosition(actor);
    }
  }
  return size;
}

ShownTooltip showTooltip(Point at, std::string_view title, std::string_view text,
                         std::string_view name) {
  const ActorId holder = rkCreateActor(engine().tooltipLayer, name);
  return {holder, createTooltip(holder, at, nullptr, title, text)};
}

ActorId createHintPanel(ActorId parent, Rectangle area, std::string_view name) {
  constexpr double corner = 20;
  return createPanel(parent, "hint9patch", corner, area, white, name);
}

void describe(Fields<TooltipSize>& fields) {
  fields.add("boxW", &TooltipSize::boxW);
  fields.add("boxH", &TooltipSize::boxH);
}

void describe(Fields<TooltipOptions>& fields) {
  fields.add("fixedWidth", &TooltipOptions::fixedWidth);
}

}  // namespace marrowick
