// One text while it is being broken into lines. For source files only.

#pragma once

#include "platform/scene/styles.h"
#include "platform/text/font.h"
#include "platform/text/lettering.h"
#include "platform/text/markup.h"

namespace marrowick {

class Paragraphs {
 public:
  Paragraphs(PangoContext* context, MarkedText marked, const Font& font);

  /// With 0, lines end only where the text says so. A word that is too long sticks out.
  void wrap(double width);
  /// From now on a word that is too long is broken.
  void breakLongWords();

  Size size() const;

  /// The letters and the icons, with each line aligned within the width of the longest.
  Sprites sprites(const TextStyle& style) const;

 private:
  void addMarks();
  Size iconSize(const Graphic& icon) const;
  /// The icons that `run` makes room for, from `start` on.
  void addIcons(const PangoGlyphItem& run, Point start, VerticalAlign align,
                Sprites& sprites) const;
  Sprite iconSprite(const SharedGraphic& icon, Point start, VerticalAlign align) const;
  Color colorAt(std::size_t byte, TextColor initial) const;

  MarkedText marked_;
  Font font_;
  PangoHandle<PangoLayout> layout_;
};

}  // namespace marrowick
