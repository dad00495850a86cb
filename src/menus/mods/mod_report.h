// How the mods menus show a report: a text at the top of a panel, or a longer one below its rows.

#pragma once

#include <string_view>

#include "widgets/label.h"

namespace marrowick {

inline constexpr double reportTop = -380;
inline constexpr double reportWrap = 1800;

/// Where the rows start under a text of this size at `reportTop`.
constexpr double belowReport(Size text) {
  return reportTop + text.h + 30;
}

/// Fills `holder` with left-aligned lines, centred as a whole on a dark panel. Answers their size.
Size setTextBlock(ActorId holder, std::string_view text, double top);

}  // namespace marrowick
