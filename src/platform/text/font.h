// A font is one of the game's two faces at some size. Its lines have a height of their own, which
// no icon and no letter borrowed from another face can change, so that layouts hold in any script.

#pragma once

#include <string_view>

namespace marrowick {

struct FontStyle;

/// In logical pixels.
struct Font {
  const char* family;
  bool inCapitals;
  double em;
  double lineHeight;
  double linePitch;  ///< From one baseline to the next.
  double baseline;   ///< From the top of the line.
  double capHeight;
  double outline;
};

/// Any file but that of the headlines gives the face of the running text.
Font makeFont(std::string_view file, const FontStyle& style);

}  // namespace marrowick
