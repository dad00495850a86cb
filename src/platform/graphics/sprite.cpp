/*
 * Settles how finely a graphic is rasterised and how a part of it is laid over a target.
 */
#include "platform/graphics/sprite.h"

#include <algorithm>
#include <cmath>

#include "platform/graphics/bitmap.h"

namespace marrowick {

PixelSize Graphic::pixelsAt(double density) const {
  constexpr double longestSide = 8192;
  constexpr double mostPixels = 16 << 20;
  // The tightest limit wins: 1000 by 500 at a density of 20 comes down to about 5.79, for 5793 by
  // 2896 pixels.
  density = std::min({density, detail_.finest, longestSide / std::max(size_.w, size_.h),
                      std::sqrt(mostPixels / (size_.w * size_.h))});
  const auto side = [density](double length) {
    return static_cast<int>(std::max(1L, std::lround(length * density)));
  };
  return {side(size_.w), side(size_.h)};
}

Sprite stretchedSprite(SharedGraphic graphic, Rectangle source, Rectangle target,
                       const Transform& space, Color tint) {
  const Scale scale{target.w / source.w, target.h / source.h};
  // Undoes the source's own offset: x from 10 to 30, laid over 100 to 140, scales by 2 and starts
  // at 80.
  const Point origin{target.x - source.x * scale.x, target.y - source.y * scale.y};
  return {std::move(graphic), source, space * Transform{{scale.x, 0}, {0, scale.y}, origin}, tint};
}

}  // namespace marrowick
