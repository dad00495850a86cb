// Owners of SDL's drawing objects. For source files only.

#pragma once

#include <memory>

#include <SDL.h>

#include "platform/graphics/bitmap.h"

namespace marrowick {

// One deleter serves all the handles, since overloading picks the SDL call from the pointer's
// type. A handle that holds null calls none of them.
struct SdlRelease {
  void operator()(SDL_Cursor* cursor) const { SDL_FreeCursor(cursor); }
  void operator()(SDL_Renderer* renderer) const { SDL_DestroyRenderer(renderer); }
  void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
  void operator()(SDL_Texture* texture) const { SDL_DestroyTexture(texture); }
  void operator()(SDL_Window* window) const { SDL_DestroyWindow(window); }
};

template <class Object>
using SdlHandle = std::unique_ptr<Object, SdlRelease>;

// Each pixel is one 32-bit number with alpha in its top byte.
inline constexpr Uint32 bitmapFormat = SDL_PIXELFORMAT_ARGB8888;

/// Shares the bitmap's pixels.
inline SdlHandle<SDL_Surface> surfaceOver(Bitmap& bitmap) {
  // The surface neither copies nor frees the pixels, so the bitmap must outlive it.
  return SdlHandle<SDL_Surface>(SDL_CreateRGBSurfaceWithFormatFrom(
      bitmap.pixels.data(), bitmap.size.w, bitmap.size.h, SDL_BITSPERPIXEL(bitmapFormat),
      bitmap.pitch(), bitmapFormat));
}

}  // namespace marrowick
