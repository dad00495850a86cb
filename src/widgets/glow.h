// The pulsing yellow shape that shows where the focus is. It must be a sibling of the actor that
// takes the focus, made before it so as to lie behind, and stays hidden until the focus shows it.

#pragma once

#include <optional>
#include <string_view>

#include "widgets/picture.h"

namespace marrowick {

/// The scale of whatever is hovered or focused.
inline constexpr double hoverScale = 1.1;

/// The two scales that a glow swings between.
struct Pulse {
  Scale low;
  Scale high;
};

/// The usual pulse: a little outside an element that fits `rest` and has grown by `hoverScale`.
constexpr Pulse pulseAround(Scale rest) {
  const auto grown = [rest](double margin) {
    return Scale(rest.x * hoverScale + margin, rest.y * hoverScale + margin);
  };
  return {grown(0.04), grown(0.08)};
}

struct GlowStyle {
  std::string_view image = whiteSquare;
  double corner = 0;  ///< Above 0 the image is a nine-patch.
  Point at;           ///< Of its centre.
  Scale scale;
  int alpha = 100;
  std::optional<Pulse> pulse;  ///< `pulseAround(scale)` when absent.
  bool inspectable = false;    ///< Inspection mode lights it as it starts.
};

ActorId createGlow(ActorId parent, const GlowStyle& style);

/// Makes a glow of an actor that exists. For the focus to find it, its name must be `glowName`.
void shapeGlow(ActorId glow, const GlowStyle& style);

}  // namespace marrowick
