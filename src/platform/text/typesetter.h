// Lays out marked-up text in a named font.

#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

#include "platform/scene/styles.h"
#include "platform/text/font.h"
#include "platform/text/markup.h"

struct _PangoContext;

namespace marrowick {

/// Placed from the top left of the text's box.
struct TextBlock {
  std::string source;
  TextSize size;
  Rectangle bounds;  ///< Where the lines ended up.
  Sprites sprites;

  void addSprites(const Transform& space, Color tint, Sprites& list) const;
};

class Typesetter {
 public:
  // The fonts that are always there.
  static constexpr std::string_view mainFont = "main.ttf";
  static constexpr std::string_view smallFont = "twentyone";
  static constexpr std::string_view smallestFont = "sign";

  Typesetter();

  void loadFont(std::string_view name, std::string_view file, const FontStyle& style);
  void setKeywordImage(std::string_view keyword, SharedGraphic image);

  /// A font that was never loaded is logged, and the main one takes its place.
  std::shared_ptr<const TextBlock> layOut(std::string_view font, std::string_view text,
                                          const TextStyle& style);

 private:
  const Font& findFont(std::string_view name);

  std::shared_ptr<_PangoContext> context_;
  std::map<std::string, Font, std::less<>> fonts_;
  KeywordImages keywords_;
  /// Equal texts share one block, and so one texture.
  std::unordered_map<std::string, std::shared_ptr<const TextBlock>> recent_;
};

}  // namespace marrowick
