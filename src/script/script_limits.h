// What one entry into the scripts may spend before it is stopped, and what all of the scripts may
// hold at once.

#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <functional>

namespace marrowick {

struct ScriptLimits {
  using Clock = std::function<std::chrono::steady_clock::time_point()>;

  /// Instructions, or the work of a library function or of a game record counted as instructions.
  std::int64_t instructions = 50'000'000;
  std::size_t memoryBytes = std::size_t{256} << 20;
  /// However little work each step does, an entry gives the game back its frame after this long.
  std::chrono::milliseconds time{1000};
  /// What `time` is measured by.
  Clock clock = [] { return std::chrono::steady_clock::now(); };
};

}  // namespace marrowick
