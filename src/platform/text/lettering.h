// Shaped letters as a graphic. They are kept as outlines, so they are sharp at any size. For source
// files only.

#pragma once

#include <memory>
#include <vector>

#include <pango/pango.h>

#include "platform/graphics/sprite.h"

namespace marrowick {

struct PangoRelease {
  void operator()(PangoAttrList* attributes) const { pango_attr_list_unref(attributes); }
  void operator()(PangoFontDescription* font) const { pango_font_description_free(font); }
  void operator()(PangoGlyphItem* run) const { pango_glyph_item_free(run); }
  void operator()(PangoLayout* layout) const { g_object_unref(layout); }
};

template <class Object>
using PangoHandle = std::unique_ptr<Object, PangoRelease>;

/// Letters of one face and one colour.
struct GlyphRun {
  PangoHandle<PangoGlyphItem> glyphs;
  Point start;  ///< On the baseline.
  Color color;
};

struct LetterEffects {
  double outline = 0;
  double shadow = 0;  ///< How far down and to the right it falls.
};

/// In the space in which the runs are placed. Nothing when they leave no ink.
std::optional<Sprite> makeLettering(std::vector<GlyphRun> runs, LetterEffects effects);

}  // namespace marrowick
