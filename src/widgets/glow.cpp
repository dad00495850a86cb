/*
 * Gives an actor its glow image, colour and endless pulse; `createGlow` only makes the actor first
 * and leaves the rest to `shapeGlow`.
 */
#include "widgets/glow.h"

#include "engine/input/focus.h"
#include "engine/scene/actors.h"
#include "engine/scene/transitions.h"
#include "widgets/palette.h"

namespace marrowick {

ActorId createGlow(ActorId parent, const GlowStyle& style) {
  const ActorId glow = rkCreateActor(parent, glowName);
  shapeGlow(glow, style);
  return glow;
}

void shapeGlow(ActorId glow, const GlowStyle& style) {
  if (style.corner > 0) {
    rkSetImage9patch(glow, style.image, "", {style.corner, style.corner});
    const Size size = rkGetImageSize(style.image, "");
    // Moves the image by half its size, so that `at` is its centre and the pulse grows evenly to
    // all sides.
    rkSetOffset(glow, centredOn({}, size).position());
  } else {
    rkSetImage(glow, style.image);
  }
  rkSetPosition(glow, style.at);
  rkSetScale(glow, style.scale);
  rkSetColor(glow, palette::highlight.withAlpha(style.alpha));
  rkSetVisible(glow, false);
  if (style.inspectable) rkRegisterActorInGroup(glow, glowName);

  constexpr double swingSeconds = 0.3;
  // At scale 1 the usual pulse swings between 1.14 and 1.18.
  const Pulse pulse = style.pulse.value_or(pulseAround(style.scale));
  repeatTransition(glow, forever, [&] {
    rkScaleTo(pulse.low, swingSeconds);
    rkScaleTo(pulse.high, swingSeconds);
  });
}

}  // namespace marrowick
