// Graphics as the renderer holds them. Each is rasterised for about the size at which it is shown,
// and those that have gone unused the longest make room for new ones. For source files only.

#pragma once

#include <map>

#include "platform/graphics/sdl_handles.h"
#include "platform/graphics/sprite.h"

namespace marrowick {

struct Texture {
  SdlHandle<SDL_Texture> handle;
  PixelSize size;
  bool opaque = false;
  SDL_BlendMode blending = SDL_BLENDMODE_NONE;
  bool premultiplied = false;
};

class Textures {
 public:
  explicit Textures(SDL_Renderer& renderer) : renderer_(renderer) {}

  /// Textures that were handed out before may go.
  void startFrame(PixelSize window);
  const Texture& textureFor(const Sprite& sprite);
  void clear();

  std::size_t count() const { return entries_.size(); }
  std::size_t bytes() const { return bytes_; }

 private:
  struct Entry {
    /// Also keeps another graphic from taking its address.
    std::weak_ptr<const Graphic> graphic;
    Texture texture;
    std::uint64_t lastUsed = 0;
  };
  using Entries = std::map<std::pair<const Graphic*, PixelSize>, Entry>;

  void followWindow(PixelSize window);
  void evict(std::size_t budget);
  Entries::iterator drop(Entries::iterator entry);

  SDL_Renderer& renderer_;
  Entries entries_;
  std::size_t bytes_ = 0;
  std::uint64_t frame_ = 0;

  PixelSize window_;
  std::uint64_t resizedAt_ = 0;
  double restingDensity_ = 0;  ///< That of an unscaled actor, which gets exactly its own pixels.
};

}  // namespace marrowick
