// What Tab does to the console's line.

#pragma once

#include <string>
#include <string_view>

#include "core/scripting/value.h"

namespace marrowick {

/// Completes a card id after "%get " and "%add ", and a dotted global name in a line that is no
/// command. Several candidates are logged, and the line grows by what they have in common.
std::string completeLine(std::string_view line, const TablePtr& globals);

}  // namespace marrowick
