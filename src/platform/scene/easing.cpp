/*
 * Turns the elapsed share of a tween's time into the share of the change that is done. Two shapes,
 * a bounce and a wind-up, serve four of the curves, mirrored as 1 - f(1 - time) where the effect
 * belongs at the other end. The describe() overloads pair names with the enum values and the Tween
 * members.
 */
#include "platform/scene/easing.h"

#include <cmath>
#include <numbers>

#include "core/scripting/moddable.h"

namespace marrowick {
namespace {

/// A fall, and three ever lower hops.
double bounce(double time) {
  constexpr double length = 2.75;
  constexpr double ends[] = {1, 2, 2.5, length};
  const double at = time * length;
  // A root at -1 makes the first arc equal to at squared, so the fall starts from 0. The later
  // hops dip to 0.75, 0.9375 and 0.984375.
  double start = -1;
  for (const double end : ends) {
    if (at <= end) return 1 - (at - start) * (end - at);
    start = end;
  }
  return 1;
}

/// Draws back before it sets off.
double windUp(double time, double overshoot) {
  return time * time * ((overshoot + 1) * time - overshoot);
}

}  // namespace

EXPOSE(Interpolation, enumTable<Interpolation>());

double ease(Interpolation interpolation, double time) {
  constexpr double quarterTurn = std::numbers::pi / 2;
  // Makes windUp() dip to about -0.1, near time 0.42.
  constexpr double tenPercent = 1.70158;
  constexpr double tenPercentAtBothEnds = tenPercent * 1.525;
  switch (interpolation) {
    case Interpolation::none: break;
    case Interpolation::bounceOut: return bounce(time);
    case Interpolation::bounceIn: return 1 - bounce(1 - time);
    case Interpolation::sinIn: return 1 - std::cos(time * quarterTurn);
    case Interpolation::sinOut: return std::sin(time * quarterTurn);
    case Interpolation::easeOutBack: return 1 - windUp(1 - time, tenPercent);
    // Each half is a wind-up at double speed and half height, and both give 0.5 at the midpoint.
    // Halving the dip is why the overshoot is larger here.
    case Interpolation::easeInOutBack:
      return time < 0.5 ? windUp(2 * time, tenPercentAtBothEnds) / 2
                        : 1 - windUp(2 - 2 * time, tenPercentAtBothEnds) / 2;
  }
  return time;
}

void describe(Enumerators<Interpolation>& curves) {
  curves.add("none", Interpolation::none);
  curves.add("bounceOut", Interpolation::bounceOut);
  curves.add("bounceIn", Interpolation::bounceIn);
  curves.add("sinIn", Interpolation::sinIn);
  curves.add("sinOut", Interpolation::sinOut);
  curves.add("easeOutBack", Interpolation::easeOutBack);
  curves.add("easeInOutBack", Interpolation::easeInOutBack);
}

void describe(Enumerators<Axis>& axes) {
  axes.add("both", Axis::both);
  axes.add("x", Axis::x);
  axes.add("y", Axis::y);
}

void describe(Fields<Tween>& fields) {
  fields.spread();
  fields.add("seconds", &Tween::seconds);
  fields.add("interpolation", &Tween::interpolation);
}

}  // namespace marrowick
