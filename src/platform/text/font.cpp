/*
 * Turns a file name and a style into a font: the name picks one of two faces, whose shares are
 * multiplied by the clamped size.
 */
#include "platform/text/font.h"

#include <algorithm>
#include <cmath>

#include "platform/scene/styles.h"

namespace marrowick {
namespace {

/// The measures are shares of the font's nominal size. Capitals stand in the middle of the line.
struct Face {
  const char* family;
  bool inCapitals;
  double em;
  double lineHeight;
  double capHeight;
};

constexpr std::string_view headlineFile = "troika.otf";
constexpr Face headlineFace{"League Spartan, Lato, Noto Sans CJK SC", true, 0.82, 1.15, 0.58};
constexpr Face textFace{"Lato, Noto Sans CJK SC", false, 1, 1.36, 0.72};

}  // namespace

Font makeFont(std::string_view file, const FontStyle& style) {
  constexpr int largestSize = 1000;
  const Face& face = file == headlineFile ? headlineFace : textFace;
  const double size = std::clamp(style.size, 1, largestSize);
  const double lineHeight = std::round(size * face.lineHeight);
  const double capHeight = size * face.capHeight;
  // Headlines of size 100 have lines of 115 and capitals of 58, so the baseline at 86.5 leaves
  // 28.5 above and below them. A negative line adjustment cannot bring the pitch below the em.
  return {.family = face.family,
          .inCapitals = face.inCapitals,
          .em = size * face.em,
          .lineHeight = lineHeight,
          .linePitch = std::max(lineHeight + style.adjustLineHeight, size * face.em),
          .baseline = (lineHeight + capHeight) / 2,
          .capHeight = capHeight,
          .outline = std::clamp<double>(style.outline, 0, size)};
}

}  // namespace marrowick
