#pragma once

#include <optional>

#include "core/geometry.h"

namespace marrowick {

/// Takes points from a child's space to its parent's: where the child's axes and origin lie there.
struct Transform {
  Point xAxis{1, 0};
  Point yAxis{0, 1};
  Point origin;

  bool operator==(const Transform&) const = default;

  /// Scales, then turns clockwise, then moves.
  static Transform placing(Point position, Scale scale = 1, double degrees = 0);

  Point operator()(Point point) const { return origin + xAxis * point.x + yAxis * point.y; }
  Transform operator*(const Transform& inner) const;

  /// Nothing when all of the space is squashed onto a line.
  std::optional<Transform> inverse() const;

  /// The smallest upright rectangle around the transformed one.
  Rectangle bounds(Rectangle rectangle) const;

  /// How long each axis becomes.
  Scale stretch() const;
  bool isUpright() const { return xAxis.y == 0 && yAxis.x == 0; }
};

}  // namespace marrowick
