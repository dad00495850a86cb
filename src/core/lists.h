// The list operations that the standard library leaves a few lines long.

#pragma once

#include <algorithm>
#include <iterator>
#include <optional>

#include "core/ids.h"

namespace marrowick {

template <class List, class Item>
std::optional<Index> indexOf(const List& list, const Item& item) {
  const auto found = std::find(std::begin(list), std::end(list), item);
  if (found == std::end(list)) return std::nullopt;
  return Index(found - std::begin(list));
}

template <class List, class Item>
bool holds(const List& list, const Item& item) {
  return indexOf(list, item).has_value();
}

/// The size as the game's arithmetic wants it.
template <class List>
int length(const List& list) {
  return static_cast<int>(std::size(list));
}

}  // namespace marrowick
