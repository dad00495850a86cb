// Pixels in memory, and their way from and to PNG files.

#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "core/geometry.h"

namespace marrowick {

struct PixelSize {
  int w = 0;
  int h = 0;

  auto operator<=>(const PixelSize&) const = default;
  operator Size() const { return {static_cast<double>(w), static_cast<double>(h)}; }
};

/// Each pixel is 0xAARRGGBB, with the colours already multiplied by the alpha, so that filtering
/// draws no dark fringes.
struct Bitmap {
  static constexpr int bytesPerPixel = 4;

  PixelSize size;
  std::vector<std::uint32_t> pixels;

  /// Transparent.
  explicit Bitmap(PixelSize extent = {});

  int pitch() const { return size.w * bytesPerPixel; }
  Color at(int x, int y) const;
  bool isOpaque() const;
};

/// Reads only the file's header. Nothing unless it is a PNG file of a sane size.
std::optional<PixelSize> readPngSize(const std::filesystem::path& file);
std::optional<Bitmap> loadPng(const std::filesystem::path& file);
std::optional<std::string> encodePng(const Bitmap& bitmap);

/// Smooth however much it shrinks.
Bitmap resized(Bitmap bitmap, PixelSize size);
/// The part of `area` that lies within the bitmap.
Bitmap cropped(const Bitmap& bitmap, Rectangle area);
Bitmap tinted(Bitmap bitmap, Color tint);
Bitmap grayscale(Bitmap bitmap);
/// Undoes the multiplication, for those who cannot take it.
Bitmap withStraightAlpha(Bitmap bitmap);

}  // namespace marrowick
