// The marks in a text: "[color:#rrggbb]" colours what follows, "[keyword]" is an icon, "‡" is a
// thin space. Any other bracket is shown as it stands.

#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/graphics/sprite.h"

namespace marrowick {

using KeywordImages = std::map<std::string, SharedGraphic, std::less<>>;

/// Marks are placed by the byte of `text` at which they start.
struct MarkedText {
  /// Stands in the text where an icon goes.
  static constexpr std::string_view iconMark = "\uFFFC";

  std::string text;  ///< Valid UTF-8, in which only a line feed breaks a line.
  std::map<std::size_t, Color> colors;
  std::map<std::size_t, SharedGraphic> icons;
};

MarkedText parseMarkup(std::string_view source, const KeywordImages& keywords, bool inCapitals);

}  // namespace marrowick
