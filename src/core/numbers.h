// Sums of numbers that a script may have given: they stop at the ends of `int` instead of wrapping.

#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>

namespace marrowick {

/// `value` + `amount`, held to the range of `int`.
constexpr int addSaturated(std::int64_t value, std::int64_t amount) {
  return static_cast<int>(std::clamp<std::int64_t>(value + amount, std::numeric_limits<int>::min(),
                                                   std::numeric_limits<int>::max()));
}

}  // namespace marrowick
