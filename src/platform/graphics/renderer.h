// Draws frames into a window. For source files only.

#pragma once

#include "platform/graphics/textures.h"

namespace marrowick {

class Renderer {
 public:
  /// Throws if SDL has no way to draw.
  explicit Renderer(SDL_Window& window);

  PixelSize size() const;

  void draw(const Frame& frame);
  /// What was drawn and is not yet presented.
  Bitmap readPixels();
  void present();

  void dropTextures() { textures_.clear(); }
  const Textures& textures() const { return textures_; }

 private:
  /// The last sprite that hides everything beneath it, or else the end.
  Sprites::const_iterator findBackdrop(const Sprites& sprites, Size window);
  void drawBackdrop(const Sprite& sprite);
  void drawInParts(const Sprite& sprite, Size window);
  void draw(const Sprite& sprite);

  SdlHandle<SDL_Renderer> renderer_;
  Textures textures_;
};

}  // namespace marrowick
