/*
 * Builds, chains and inverts affine maps held as two axis vectors and an origin. A product applies
 * its right-hand side first, and bounds and stretch are read straight off the axes.
 */
#include "platform/graphics/transform.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace marrowick {

Transform Transform::placing(Point position, Scale scale, double degrees) {
  const double radians = std::fmod(degrees, 360) * std::numbers::pi / 180;
  const double cosine = std::cos(radians);
  const double sine = std::sin(radians);
  return {Point{cosine, sine} * scale.x, Point{-sine, cosine} * scale.y, position};
}

Transform Transform::operator*(const Transform& inner) const {
  // Axes are directions, so they go through a copy without the origin.
  const Transform turned{xAxis, yAxis};
  return {turned(inner.xAxis), turned(inner.yAxis), (*this)(inner.origin)};
}

std::optional<Transform> Transform::inverse() const {
  const double determinant = xAxis.x * yAxis.y - xAxis.y * yAxis.x;
  // Turns away zero, and also subnormal, infinite and NaN determinants.
  if (!std::isnormal(determinant)) return std::nullopt;
  Transform inverted{Point{yAxis.y, -xAxis.y} * (1 / determinant),
                     Point{-yAxis.x, xAxis.x} * (1 / determinant)};
  // Its own origin is still zero here, so this only applies the inverted axes.
  inverted.origin = inverted(origin * -1);
  return inverted;
}

Rectangle Transform::bounds(Rectangle rectangle) const {
  const Point corner = (*this)(rectangle.position());
  const Point across = xAxis * rectangle.w;
  const Point down = yAxis * rectangle.h;
  // An axis that points left or up pulls the corner back: a width of 10 along (-1, 0) starts the
  // box 10 further left.
  return {corner.x + std::min(across.x, 0.0) + std::min(down.x, 0.0),
          corner.y + std::min(across.y, 0.0) + std::min(down.y, 0.0),
          std::abs(across.x) + std::abs(down.x), std::abs(across.y) + std::abs(down.y)};
}

Scale Transform::stretch() const {
  return {std::hypot(xAxis.x, xAxis.y), std::hypot(yAxis.x, yAxis.y)};
}

}  // namespace marrowick
