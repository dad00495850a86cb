/*
 * Turns a Shake into timeline steps on the scene root's own list. createShake clears that list,
 * then queues the zoom and the moves side by side; the named shakes are presets that go through
 * it. Moves and zoom end at windowCentre and getDefaultScale, the rest state that scaling sets, so
 * a finished shake leaves no offset.
 */
#include "engine/scene/shake.h"

#include <cmath>
#include <numbers>

#include "core/random.h"
#include "core/scripting/moddable.h"
#include "engine/engine.h"
#include "engine/scene/actors.h"
#include "engine/scene/scaling.h"
#include "engine/scene/transitions.h"

namespace marrowick {
namespace {

// With a default scale of 0.5 and a bump of 1.02, the root jumps to 0.51 and eases back to 0.5.
void queueBump(double bump) {
  constexpr double seconds = 0.3;
  // The caller has a Parallel open; without this group both scalings would start together.
  const Sequence zoom;
  rkScaleTo(bump * getDefaultScale(), atOnce);
  rkScaleTo(getDefaultScale(), seconds);
}

// Each move goes to the far side of the centre on a smaller circle. Radius 30 with drop 0.9 at
// angle 0 goes 27 pixels to the left, then 24.3 to the right when fixed.
void queueMoves(const Shake& shake) {
  constexpr double smallestRadius = 0.05;
  constexpr int mostMoves = 1000;  // A mod's shake may never die down.
  constexpr int halfTurn = 180;
  constexpr int scatter = 30;

  const Sequence moves;
  double radius = shake.radius;
  double degrees = shake.angleDegrees;
  for (int move = 0; radius > smallestRadius && move < mostMoves; ++move) {
    radius *= shake.drop;
    // A loose shake turns by 180 degrees, give or take up to 30.
    degrees += shake.fixed ? halfTurn : halfTurn - scatter + rkGetRandomInt(0, 2 * scatter);
    const double radians = degrees * std::numbers::pi / halfTurn;
    rkMoveTo(windowCentre() + Point{std::cos(radians), std::sin(radians)} * radius,
             shake.stepSeconds);
  }
  // The loop stops a little off the centre, or well off it at the move limit. This step brings the
  // root home, and is the whole shake when the radius is 0.
  rkMoveTo(windowCentre(), shake.stepSeconds);
}

}  // namespace

void createShake(const Shake& shake) {
  MODDABLE(createShake, shake);
  if (!engine().screenshake) return;
  // The steps are queued before this call returns, so holding shake by reference is enough.
  actorTransitionWithClear(rkGetRootID(), [&shake] {
    const Parallel together;
    if (shake.bump.value_or(1) != 1) {
      queueBump(*shake.bump);
    } else {
      // The shake that this one replaces may have been in the middle of its bump.
      rkScaleTo(getDefaultScale(), atOnce);
    }
    queueMoves(shake);
  });
}

void shakeSmall() {
  MODDABLE(shakeSmall);
  createShake({.radius = 20, .angleDegrees = 45, .stepSeconds = 0.015, .drop = 0.93, .bump = 1.02});
}

void shakeLeftRight() {
  MODDABLE(shakeLeftRight);
  createShake({.radius = 30, .angleDegrees = 0, .fixed = true, .stepSeconds = 0.01, .drop = 0.9});
}

void shakeUpDown() {
  MODDABLE(shakeUpDown);
  createShake({.radius = 20, .angleDegrees = 90, .fixed = true, .stepSeconds = 0.01, .drop = 0.9});
}

void shakeRandom() {
  MODDABLE(shakeRandom);
  createShake({.radius = 22, .angleDegrees = 45, .stepSeconds = 0.015, .drop = 0.93, .bump = 1.03});
}

void shakeAndBump() {
  MODDABLE(shakeAndBump);
  createShake({.radius = 20, .angleDegrees = 90, .stepSeconds = 0.015, .drop = 0.9, .bump = 1.02});
}

void shakeRebound() {
  MODDABLE(shakeRebound);
  createShake({.radius = 5,
               .angleDegrees = 270,
               .fixed = true,
               .stepSeconds = 0.06,
               .drop = 0.7,
               .bump = 1.01});
}

void describe(Fields<Shake>& fields) {
  fields.spread();
  fields.add("radius", &Shake::radius);
  fields.add("angleDegrees", &Shake::angleDegrees);
  fields.add("fixed", &Shake::fixed);
  fields.add("stepSeconds", &Shake::stepSeconds);
  fields.add("drop", &Shake::drop);
  fields.add("bump", &Shake::bump);
}

}  // namespace marrowick
