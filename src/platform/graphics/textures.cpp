/*
 * Turns graphics into SDL textures on demand and holds them in a map keyed by the graphic's
 * address and pixel size. A frame begins with startFrame, which follows the window's size, evicts
 * down to a byte budget and moves the frame counter on. textureFor then finds or uploads what a
 * sprite needs and stamps it with that counter, and eviction goes by these stamps.
 */
#include "platform/graphics/textures.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace marrowick {
namespace {

constexpr std::size_t smallestBudget = 32 << 20;
constexpr std::size_t windowsInBudget = 8;

/// While the player drags the window's edge, the textures that there are have to do.
constexpr std::uint64_t framesToSettle = 15;

std::size_t bytesOf(PixelSize size) {
  return static_cast<std::size_t>(size.w) * size.h * Bitmap::bytesPerPixel;
}

/// Densities come in steps, so that an actor that grows or shrinks needs only a few textures.
double densityFor(const Sprite& sprite, double restingDensity) {
  const Graphic::Detail& detail = sprite.graphic->detail();
  const Scale stretch = sprite.transform.stretch();
  // With a step of 2, a slack of 1.125 and a resting density of 1.5, a stretch of 1.5 needs 0.89
  // and stays at 1.5, while 3.2 needs 1.9 and goes up to 3.
  const double needed = std::max(stretch.x, stretch.y) / restingDensity / detail.slack;
  return restingDensity *
         std::pow(detail.step, std::ceil(std::log(needed) / std::log(detail.step)));
}

Texture upload(SDL_Renderer& renderer, Bitmap bitmap) {
  Texture texture{.size = bitmap.size, .opaque = bitmap.isOpaque()};
  texture.handle.reset(SDL_CreateTexture(&renderer, bitmapFormat, SDL_TEXTUREACCESS_STATIC,
                                         bitmap.size.w, bitmap.size.h));
  texture.blending = SDL_ComposeCustomBlendMode(
      SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD,
      SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
  // The blending above is for premultiplied colours; a renderer that refuses it gets straight
  // alpha instead.
  texture.premultiplied = SDL_SetTextureBlendMode(texture.handle.get(), texture.blending) == 0;
  if (!texture.premultiplied) {
    // SDL's software renderer has only the usual blending.
    texture.blending = SDL_BLENDMODE_BLEND;
    bitmap = withStraightAlpha(std::move(bitmap));
  }
  SDL_SetTextureScaleMode(texture.handle.get(), SDL_ScaleModeLinear);
  SDL_UpdateTexture(texture.handle.get(), nullptr, bitmap.pixels.data(), bitmap.pitch());
  return texture;
}

}  // namespace

void Textures::startFrame(PixelSize window) {
  followWindow(window);
  // Runs before the counter moves, so that a stamp equal to frame_ still means the last frame.
  evict(std::max(smallestBudget, windowsInBudget * bytesOf(window)));
  ++frame_;
}

const Texture& Textures::textureFor(const Sprite& sprite) {
  const PixelSize size = sprite.graphic->pixelsAt(densityFor(sprite, restingDensity_));
  // Map nodes stay put, so a reference handed out earlier in the frame survives this insertion.
  const auto [place, isNew] = entries_.try_emplace({sprite.graphic.get(), size});
  Entry& entry = place->second;
  if (isNew) {
    entry = {sprite.graphic, upload(renderer_, sprite.graphic->rasterise(size))};
    bytes_ += bytesOf(size);
  }
  entry.lastUsed = frame_;
  return entry.texture;
}

void Textures::clear() {
  entries_.clear();
  bytes_ = 0;
}

void Textures::followWindow(PixelSize window) {
  if (std::exchange(window_, window) != window) resizedAt_ = frame_;
  // Zero means the very first frame. The equality holds 15 frames after the latest change, and
  // each new size starts the wait again.
  if (restingDensity_ == 0 || frame_ - resizedAt_ == framesToSettle) {
    restingDensity_ = scaleToFitDesign(window);
  }
}

void Textures::evict(std::size_t budget) {
  for (auto entry = entries_.begin(); entry != entries_.end();) {
    entry = entry->second.graphic.expired() ? drop(entry) : std::next(entry);
  }
  while (bytes_ > budget) {
    const auto oldest = std::ranges::min_element(
        entries_, {}, [](const Entries::value_type& entry) { return entry.second.lastUsed; });
    // What the last frame showed, the next will most likely show too.
    if (oldest->second.lastUsed == frame_) break;
    drop(oldest);
  }
}

Textures::Entries::iterator Textures::drop(Entries::iterator entry) {
  // Has to come first, since erasing destroys the key.
  bytes_ -= bytesOf(entry->first.second);
  return entries_.erase(entry);
}

}  // namespace marrowick
