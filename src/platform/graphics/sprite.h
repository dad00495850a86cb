// What the scene hands to the window: a flat list of textured rectangles, from back to front.

#pragma once

#include <memory>
#include <vector>

#include "platform/graphics/transform.h"

namespace marrowick {

struct Bitmap;
struct PixelSize;

/// Anything that can be turned into pixels: a picture, the letters of a text, a torn-off piece. It
/// never changes, and it makes no pixels until it is shown.
class Graphic {
 public:
  /// At which densities, in pixels to a logical pixel, it is worth rasterising.
  struct Detail {
    double finest = 16;
    double step = 2;       ///< The ratio of one density to the next.
    double slack = 1.125;  ///< How far it may be enlarged before the next is needed.
  };

  virtual ~Graphic() = default;

  /// In logical pixels.
  Size size() const { return size_; }
  Rectangle whole() const { return {0, 0, size_.w, size_.h}; }
  const Detail& detail() const { return detail_; }

  /// All of it, filling `pixels`.
  virtual Bitmap rasterise(PixelSize pixels) const = 0;

  /// At least one pixel each way, and no more than a texture can hold.
  PixelSize pixelsAt(double density) const;

 protected:
  Graphic(Size size, Detail detail) : size_(size), detail_(detail) {}

 private:
  Size size_;
  Detail detail_;
};

using SharedGraphic = std::shared_ptr<const Graphic>;

struct Sprite {
  SharedGraphic graphic;
  Rectangle source;     ///< The part of the graphic that is shown.
  Transform transform;  ///< From the graphic's own space.
  Color tint;

  bool operator==(const Sprite&) const = default;
};

using Sprites = std::vector<Sprite>;

/// A sprite that stretches `source` over `target`. A negative width or height mirrors it.
Sprite stretchedSprite(SharedGraphic graphic, Rectangle source, Rectangle target,
                       const Transform& space, Color tint = white);

/// In window pixels.
struct Frame {
  Color background = black;
  Sprites sprites;

  bool operator==(const Frame&) const = default;
};

}  // namespace marrowick
