/*
 * Converts between PNG files and premultiplied 32-bit pixels, and makes cropped, scaled and
 * recoloured versions of bitmaps. Loading multiplies the colours by the alpha and encoding divides
 * it out again, so the steps between work on premultiplied colours. SDL decodes, copies and scales
 * through surfaces laid over a bitmap, while the recolouring functions share changePixels, which
 * unpacks, changes and repacks one pixel at a time.
 */
#include "platform/graphics/bitmap.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <fstream>
#include <string_view>

#include <SDL_image.h>

#include "platform/graphics/sdl_handles.h"

namespace marrowick {
namespace {

constexpr int full = 255;
constexpr std::uint32_t longestSide = 8192;

Color unpack(std::uint32_t pixel) {
  // The shift binds before the mask, so 0x80402010 gives red 64, green 32, blue 16 and alpha 128.
  const auto channel = [pixel](int shift) { return static_cast<int>(pixel >> shift & full); };
  return {channel(16), channel(8), channel(0), channel(24)};
}

std::uint32_t pack(Color color) {
  // Alpha becomes unsigned before its shift, as 255 << 24 does not fit an int. Channels must lie
  // within 0 to 255, or they spill into their neighbours.
  return static_cast<std::uint32_t>(color.a) << 24 | color.r << 16 | color.g << 8 | color.b;
}

template <class Change>
Bitmap changePixels(Bitmap bitmap, Change change) {
  for (std::uint32_t& pixel : bitmap.pixels) pixel = pack(change(unpack(pixel)));
  return bitmap;
}

Bitmap stretched(Bitmap& bitmap, PixelSize size) {
  Bitmap result(size);
  SDL_SoftStretchLinear(surfaceOver(bitmap).get(), nullptr, surfaceOver(result).get(), nullptr);
  return result;
}

}  // namespace

Bitmap::Bitmap(PixelSize extent)
    : size(extent), pixels(static_cast<std::size_t>(extent.w) * extent.h) {}

Color Bitmap::at(int x, int y) const {
  return unpack(pixels.at(y * size.w + x));
}

bool Bitmap::isOpaque() const {
  return std::ranges::all_of(pixels, [](std::uint32_t pixel) { return pixel >> 24 == full; });
}

std::optional<PixelSize> readPngSize(const std::filesystem::path& file) {
  using namespace std::string_view_literals;
  // A PNG file starts with its signature and the IHDR chunk, whose data opens with the width and
  // height, so 24 bytes are enough. The sv suffix keeps the zeros, at which a plain C string would
  // end.
  constexpr auto opening = "\x89PNG\r\n\x1a\n\0\0\0\rIHDR"sv;
  std::array<char, opening.size()> found{};
  std::array<std::uint32_t, 2> sides{};
  std::ifstream stream(file, std::ios::binary);
  stream.read(found.data(), found.size());
  stream.read(reinterpret_cast<char*>(sides.data()), sizeof sides);
  // A file that is missing or too short fails here too, since either leaves the stream in a failed
  // state.
  if (!stream || !std::ranges::equal(found, opening)) return std::nullopt;
  for (std::uint32_t& side : sides) {
    // PNG stores its numbers with the high byte first. The limit is checked while they are
    // unsigned, so the later casts to int cannot overflow.
    side = SDL_SwapBE32(side);
    if (side == 0 || side > longestSide) return std::nullopt;
  }
  return PixelSize{static_cast<int>(sides[0]), static_cast<int>(sides[1])};
}

std::optional<Bitmap> loadPng(const std::filesystem::path& file) {
  const SdlHandle<SDL_Surface> decoded(IMG_Load(file.string().c_str()));
  if (!decoded) return std::nullopt;
  Bitmap bitmap({decoded->w, decoded->h});
  // Without this the copy would blend onto the transparent bitmap instead of taking the colours
  // and alpha as they are.
  SDL_SetSurfaceBlendMode(decoded.get(), SDL_BLENDMODE_NONE);
  SDL_BlitSurface(decoded.get(), nullptr, surfaceOver(bitmap).get(), nullptr);
  // A palette can hold transparent entries without an alpha mask. Other pictures are opaque, and
  // multiplying would change nothing. Red 200 at alpha 128 is stored as 100.
  if (decoded->format->Amask != 0 || decoded->format->palette) {
    SDL_PremultiplyAlpha(bitmap.size.w, bitmap.size.h, bitmapFormat, bitmap.pixels.data(),
                         bitmap.pitch(), bitmapFormat, bitmap.pixels.data(), bitmap.pitch());
  }
  return bitmap;
}

std::optional<std::string> encodePng(const Bitmap& bitmap) {
  if (bitmap.pixels.empty()) return std::nullopt;
  // Pixels that do not compress at all take a little more room in the file than in memory.
  constexpr std::size_t roomForHeaders = 4096;
  // The memory stream cannot grow, so the room is set aside beforehand: 84096 bytes for 100 by 100
  // pixels.
  std::string encoded(2 * bitmap.pixels.size() * Bitmap::bytesPerPixel + roomForHeaders, '\0');
  Bitmap straight = withStraightAlpha(bitmap);
  SDL_RWops* stream = SDL_RWFromMem(encoded.data(), static_cast<int>(encoded.size()));
  const bool saved = IMG_SavePNG_RW(surfaceOver(straight).get(), stream, SDL_FALSE) == 0;
  // The stream's position is the length written, and has to be read before the stream is closed.
  encoded.resize(SDL_RWtell(stream));
  SDL_RWclose(stream);
  if (!saved) return std::nullopt;
  return encoded;
}

Bitmap resized(Bitmap bitmap, PixelSize size) {
  // A linear filter skips pixels when it shrinks by more than half.
  while (bitmap.size != size) {
    // Each pass at most halves a side, so 1000 goes to 300 by way of 500. Enlarging reaches the
    // size in one pass.
    bitmap = stretched(bitmap,
                       {std::max(size.w, bitmap.size.w / 2), std::max(size.h, bitmap.size.h / 2)});
  }
  return bitmap;
}

Bitmap cropped(const Bitmap& bitmap, Rectangle area) {
  const auto within = [](double place, int side) {
    return static_cast<int>(std::clamp<long>(std::lround(place), 0, side));
  };
  // Edges are rounded, not the width, so areas that share an edge meet without a gap. With x 0.4
  // and width 1.2 the edges are 0 and 2. An area wholly outside gives an empty bitmap.
  const int left = within(area.x, bitmap.size.w);
  const int top = within(area.y, bitmap.size.h);
  Bitmap part({std::max(0, within(area.x + area.w, bitmap.size.w) - left),
               std::max(0, within(area.y + area.h, bitmap.size.h) - top)});
  for (int row = 0; row < part.size.h; ++row) {
    std::copy_n(bitmap.pixels.begin() + (top + row) * bitmap.size.w + left, part.size.w,
                part.pixels.begin() + row * part.size.w);
  }
  return part;
}

Bitmap tinted(Bitmap bitmap, Color tint) {
  if (tint == white) return bitmap;
  return changePixels(std::move(bitmap), [tint](Color pixel) {
    const auto mix = [tint](int channel, int share) {
      // The tint's own colours are not premultiplied, so its alpha scales every channel. A channel
      // of 255 with share 128 and tint alpha 128 becomes 64.
      return channel * share * tint.a / (full * full);
    };
    return Color{mix(pixel.r, tint.r), mix(pixel.g, tint.g), mix(pixel.b, tint.b),
                 mix(pixel.a, full)};
  });
}

Bitmap grayscale(Bitmap bitmap) {
  return changePixels(std::move(bitmap), [](Color pixel) {
    // The weights add up to 1000, so the gray of a premultiplied pixel never exceeds its alpha.
    const int luma = (299 * pixel.r + 587 * pixel.g + 114 * pixel.b) / 1000;
    return Color{luma, luma, luma, pixel.a};
  });
}

Bitmap withStraightAlpha(Bitmap bitmap) {
  if (bitmap.isOpaque()) return bitmap;
  return changePixels(std::move(bitmap), [](Color pixel) {
    // There is no colour left to restore, and the division below would be by zero.
    if (pixel.a == 0) return pixel;
    // The cap keeps a channel that exceeds its alpha within what pack can hold. Rounding down
    // loses a little: 100 at alpha 128 comes back as 199.
    const auto restore = [pixel](int channel) { return std::min(full, channel * full / pixel.a); };
    return Color{restore(pixel.r), restore(pixel.g), restore(pixel.b), pixel.a};
  });
}

}  // namespace marrowick
