/*
 * Draws come from a single 64-bit state that moves on by one fixed step each time, so the seed and
 * the number of earlier draws settle the next one.
 */
#include "core/random.h"

#include <fmt/core.h>

#include "core/installed.h"
#include "core/scripting/moddable.h"

namespace marrowick {

std::uint64_t Random::next() {
  std::uint64_t mixed = state_ += 0x9e3779b97f4a7c15;
  mixed = (mixed ^ (mixed >> 30)) * 0xbf58476d1ce4e5b9;
  mixed = (mixed ^ (mixed >> 27)) * 0x94d049bb133111eb;
  return mixed ^ (mixed >> 31);
}

int Random::between(int low, int high) {
  // 64 bits folded into at most 32 leave a bias that no number of games could show.
  const std::uint64_t draw = next();
  // Tested after the draw, so an empty range uses one up too and later draws stay in step.
  if (high <= low) return low;
  // Widened first, as the full `int` range holds 2^32 values. From 1 to 6, a draw of 20 gives 1 +
  // 20 % 6 = 3.
  const std::uint64_t count = std::int64_t{high} - low + 1;
  return static_cast<int>(low + static_cast<std::int64_t>(draw % count));
}

int rkGetRandomInt(int low, int high) {
  MODDABLE(rkGetRandomInt, low, high);
  return current<Random>().between(low, high);
}

// Callers index lists with the draw.
SCRIPT_ANSWER(rkGetRandomInt, [](int answer, int low, int high) {
  // `low` passes even when the range is empty, as `between` answers it then.
  if (answer == low || (answer > low && answer <= high)) return std::string();
  return high <= low ? fmt::format("expected {}, got {}", low, answer)
                     : fmt::format("expected an integer from {} to {}, got {}", low, high, answer);
});

void rkSetRandomSeed(std::int64_t seed) {
  MODDABLE(rkSetRandomSeed, seed);
  current<Random>() = Random(seed);
}

}  // namespace marrowick
