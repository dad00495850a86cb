// The one generator behind every random choice. A seed gives the same draws on every compiler and
// standard library, so a saved campaign replays alike everywhere.

#pragma once

#include <cstdint>
#include <optional>
#include <utility>

#include "core/ids.h"

namespace marrowick {

/// SplitMix64.
class Random {
 public:
  explicit Random(std::uint64_t seed = 1) : state_(seed) {}

  /// Uniform, with both ends included. An empty range gives `low`.
  int between(int low, int high);

 private:
  std::uint64_t next();

  std::uint64_t state_;
};

int rkGetRandomInt(int low, int high);
void rkSetRandomSeed(std::int64_t seed);

/// A place in a list of `size` items, for one draw.
inline Index randomIndex(std::size_t size) {
  return rkGetRandomInt(1, static_cast<int>(size)) - 1;
}

template <class List>
const auto& randomElement(const List& list) {
  return list[randomIndex(list.size())];
}

/// Fisher–Yates from the last item down: one draw for each item but the first.
template <class List>
void shuffle(List& list) {
  for (std::size_t count = list.size(); count >= 2; --count) {
    std::swap(list[count - 1], list[randomIndex(count)]);
  }
}

/// One of the items that pass `test`, at the cost of one draw for each of them.
template <class List, class Test>
std::optional<Index> singlePassRandomArraySelect(const List& list, Test&& test) {
  constexpr int highestDraw = 1000;
  int best = 0;
  std::optional<Index> chosen;
  for (std::size_t index = 0; index < list.size(); ++index) {
    if (!test(list[index])) continue;
    if (const int draw = rkGetRandomInt(1, highestDraw); draw > best) {
      best = draw;
      chosen = index;
    }
  }
  return chosen;
}

}  // namespace marrowick
