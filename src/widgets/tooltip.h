// An explanation on a dark panel: a gold heading over a grey text. Tooltips stay until something
// calls `clearTooltips`, as every click does.

#pragma once

#include <map>
#include <optional>
#include <string_view>

#include "core/geometry.h"
#include "core/ids.h"
#include "engine/input/pointer.h"

namespace marrowick {

/// The width that is kept free for a tooltip.
inline constexpr double tooltipWidth = 530;

struct TooltipSize {
  double boxW = 0;
  double boxH = 0;
};

struct TooltipOptions {
  std::optional<double> fixedWidth;
};

/// Where each of a tooltip's actors was put.
using TooltipPositions = std::map<ActorId, Point>;

/// `at` is where the heading starts. `positions` and `options` may be null.
TooltipSize createTooltip(ActorId layer, Point at, TooltipPositions* positions,
                          std::string_view title, std::string_view text,
                          const TooltipOptions* options = nullptr);

struct ShownTooltip {
  ActorId holder;  ///< Moves the whole.
  TooltipSize size;
};

/// A tooltip above all screens, in a holder of that name.
ShownTooltip showTooltip(Point at, std::string_view title, std::string_view text,
                         std::string_view name = "tooltip");

/// The dark panel alone.
ActorId createHintPanel(ActorId parent, Rectangle area, std::string_view name = {});

void describe(Fields<TooltipSize>& fields);
void describe(Fields<TooltipOptions>& fields);

}  // namespace marrowick
