// Where the cards of a hand or a stack belong on the table.

#pragma once

#include <optional>

#include "core/geometry.h"
#include "core/ids.h"

namespace marrowick {

inline constexpr double enemyStackY = -125;
inline constexpr double playerStackY = 60;

struct CardPlace {
  Point position;
  double scale = 1;
  double angle = 0;

  bool operator==(const CardPlace&) const = default;
};

struct CardRow {
  int count = 0;
  std::optional<Index> selected;  ///< It is shown upright and at full size.
};

/// The bottom hand, whose outer cards drop and tilt outwards.
CardPlace placeInFan(CardRow hand, Index card);
/// The top hand, a straight row.
CardPlace placeInRow(CardRow hand, Index card);
/// A row of small cards that grows from the left.
CardPlace placeInStack(CardRow stack, Index card, double y);

/// The row of activated cards is centred, and counts from the right.
double activationRowX(int count, Index card);

}  // namespace marrowick
