#pragma once

#include "core/scripting/described.h"

namespace marrowick {

enum class Interpolation { none, bounceOut, bounceIn, sinIn, sinOut, easeOutBack, easeInOutBack };

/// How long a change takes, and how it speeds up and slows down on the way.
struct Tween {
  double seconds;
  Interpolation interpolation;

  constexpr Tween(double duration = 0, Interpolation curve = Interpolation::none)
      : seconds(duration), interpolation(curve) {}
};

inline constexpr Tween atOnce;

/// The only axis along which a move goes.
enum class Axis { both, x, y };

/// How far a change has come at `time`, from 0 to 1. Some curves overshoot.
double ease(Interpolation interpolation, double time);

void describe(Enumerators<Interpolation>& curves);
void describe(Enumerators<Axis>& axes);
void describe(Fields<Tween>& fields);

}  // namespace marrowick
