// What one entry into the scripts may spend before it counts as stuck, and what all of the scripts
// may hold at once.

#pragma once

#include <cstddef>
#include <cstdint>

namespace marrowick {

struct ScriptLimits {
  /// Instructions, or the work of a library function counted as instructions.
  std::int64_t instructions = 50'000'000;
  std::size_t memoryBytes = std::size_t{256} << 20;
};

}  // namespace marrowick
