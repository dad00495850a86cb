/*
 * Gives tests a scene with pictures made on the spot: paint encodes a bitmap as a PNG in the data
 * directory, and add creates an actor that shows it by name. Files and scene share that directory,
 * so a picture has to be painted before it is first asked for.
 */
#pragma once

#include <functional>

#include "platform/graphics/bitmap.h"
#include "platform/scene/scene.h"
#include "support/files_fixture.h"

namespace marrowick {

inline constexpr Color red{255, 0, 0};
inline constexpr Color green{0, 255, 0};
inline constexpr Color blue{0, 0, 255};

/// A scene whose only pictures are those that the test paints, and "box": 100×100 and white.
class SceneFixture : public FilesFixture {
 protected:
  SceneFixture() { paint("images/box@2x.png", {200, 200}, white); }

  /// A colour is either opaque or wholly transparent.
  void paint(std::string_view file, PixelSize size,
             const std::function<Color(int x, int y)>& colorAt) {
    Bitmap bitmap(size);
    for (int index = 0; index < size.w * size.h; ++index) {
      const Color color = colorAt(index % size.w, index / size.w);
      // Pixels are stored row by row as alpha, red, green, blue from the top byte down, so red
      // becomes 0xffff0000. Transparent ones keep the value the bitmap started with.
      if (color.a > 0) bitmap.pixels[index] = 0xff000000 | color.r << 16 | color.g << 8 | color.b;
    }
    dataDirectory.write(file, encodePng(bitmap).value());
  }

  void paint(std::string_view file, PixelSize size, Color color) {
    paint(file, size, [color](int, int) { return color; });
  }

  ActorId add(ActorId parent, Point position = {}, std::string_view image = {},
              const ImageOptions& options = {}) {
    const ActorId actor = scene.createActor(parent, image);
    scene.setPosition(actor, position);
    scene.setImage(actor, image, options);
    return actor;
  }

  // Must stay above root, whose initializer calls it.
  Scene scene{*files};
  const ActorId root = scene.root();
};

}  // namespace marrowick
