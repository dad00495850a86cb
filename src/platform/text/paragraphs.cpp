/*
 * Breaks one marked text into lines with a Pango layout, measures it, and turns the result into
 * sprites. The constructor fills the layout and ties the marks to byte ranges of the same text;
 * after that, wrap and breakLongWords change the line breaks, and size and sprites read whatever
 * breaks are current. Pango decides only where runs go: colours are looked up again by byte
 * offset, and icons are drawn into gaps that shape attributes keep free.
 */
#include "platform/text/paragraphs.h"

#include <algorithm>

namespace marrowick {
namespace {

/// Pango counts in 1024ths of a pixel, in an `int`.
constexpr double widestLine = 1'000'000;
// With widths below 1'000'000 pixels, the largest value is about 1'024'000'000 units, which still
// fits a 32-bit int.
constexpr int deepestShadow = 100;
constexpr double iconGap = 1;  // On either side.

// The range is in bytes and excludes `end`. The list takes ownership of the attribute, so callers
// must not free it.
void insert(PangoAttrList* attributes, PangoAttribute* attribute, std::size_t start,
            std::size_t end) {
  attribute->start_index = start;
  attribute->end_index = end;
  pango_attr_list_insert(attributes, attribute);
}

double widthOf(const PangoGlyphItem& run) {
  return pango_units_to_double(pango_glyph_string_get_width(run.glyphs));
}

double widthOf(PangoLayoutLine& line) {
  PangoRectangle extent;
  pango_layout_line_get_extents(&line, nullptr, &extent);
  return pango_units_to_double(extent.width);
}

template <class Item>
std::vector<Item*> itemsOf(const GSList* list) {
  std::vector<Item*> items;
  for (; list; list = list->next) items.push_back(static_cast<Item*>(list->data));
  return items;
}

// The lines and their runs belong to the layout and last only until it is laid out anew, so
// collect them again after each change of the wrapping.
std::vector<PangoLayoutLine*> linesOf(PangoLayout* layout) {
  return itemsOf<PangoLayoutLine>(pango_layout_get_lines_readonly(layout));
}

}  // namespace

Paragraphs::Paragraphs(PangoContext* context, MarkedText marked, const Font& font)
    : marked_(std::move(marked)), font_(font), layout_(pango_layout_new(context)) {
  const PangoHandle<PangoFontDescription> description(pango_font_description_new());
  pango_font_description_set_family_static(description.get(), font.family);
  pango_font_description_set_weight(description.get(), PANGO_WEIGHT_BOLD);
  // An absolute size is in pixels, not points, so the resolution of the context plays no part.
  pango_font_description_set_absolute_size(description.get(), font.em * PANGO_SCALE);
  pango_layout_set_font_description(layout_.get(), description.get());
  pango_layout_set_text(layout_.get(), marked_.text.data(), static_cast<int>(marked_.text.size()));
  addMarks();
}

void Paragraphs::addMarks() {
  const PangoHandle<PangoAttrList> attributes(pango_attr_list_new());
  // These only make a run end where the colour changes.
  for (const auto& [start, color] : marked_.colors) {
    // Each colour runs to the end of the text and a later one lies over it. The values here are
    // never drawn, so channels of 0 to 255 will do where Pango expects up to 65535. Without the
    // split, sprites would give a whole run the colour of its first byte.
    insert(attributes.get(), pango_attr_foreground_new(color.r, color.g, color.b), start,
           marked_.text.size());
  }
  for (const auto& [start, icon] : marked_.icons) {
    // The room has a width but no height, since the distance between lines comes from the font
    // alone.
    const PangoRectangle room{.width = pango_units_from_double(iconSize(*icon).w + 2 * iconGap)};
    insert(attributes.get(), pango_attr_shape_new(&room, &room), start,
           start + MarkedText::iconMark.size());
  }
  pango_layout_set_attributes(layout_.get(), attributes.get());
}

void Paragraphs::wrap(double width) {
  constexpr int unlimited = -1;
  pango_layout_set_width(
      layout_.get(), width > 0 && width < widestLine ? pango_units_from_double(width) : unlimited);
}

void Paragraphs::breakLongWords() {
  pango_layout_set_wrap(layout_.get(), PANGO_WRAP_WORD_CHAR);
}

Size Paragraphs::size() const {
  // The first line takes lineHeight and each further one linePitch. With a height of 40 and a
  // pitch of 30, three lines give 10 + 3 * 30 = 100.
  Size size{0, font_.lineHeight - font_.linePitch};
  for (PangoLayoutLine* line : linesOf(layout_.get())) {
    size = {std::max(size.w, widthOf(*line)), size.h + font_.linePitch};
  }
  return size;
}

Sprites Paragraphs::sprites(const TextStyle& style) const {
  const double width = size().w;
  Sprites sprites;
  std::vector<GlyphRun> runs;
  Point pen{0, font_.baseline};
  for (PangoLayoutLine* line : linesOf(layout_.get())) {
    // If the longest line is 200 wide, this one 120 and the share one half, the line starts at 40.
    pen.x = (width - widthOf(*line)) * shareBefore(style.align);
    for (PangoGlyphItem* run : itemsOf<PangoGlyphItem>(line->runs)) {
      const PangoItem& item = *run->item;
      if (marked_.icons.contains(item.offset)) {
        addIcons(*run, pen, style.lineAlign, sprites);
      } else if (item.analysis.font) {
        // The run is copied because the lettering keeps its glyphs, while the original stays with
        // the layout. The pen is stored as it is before this run's width is added.
        runs.push_back({PangoHandle<PangoGlyphItem>(pango_glyph_item_copy(run)), pen,
                        colorAt(item.offset, style.color)});
      }
      pen.x += widthOf(*run);
    }
    pen.y += font_.linePitch;
  }

  const double shadow = std::clamp(style.shadow, 0, deepestShadow);
  // All letters become a single sprite, which follows the icons in the list.
  if (std::optional<Sprite> letters = makeLettering(std::move(runs), {font_.outline, shadow})) {
    sprites.push_back(std::move(*letters));
  }
  return sprites;
}

void Paragraphs::addIcons(const PangoGlyphItem& run, Point start, VerticalAlign align,
                          Sprites& sprites) const {
  // Icons of one size that follow each other share a run.
  const PangoItem& item = *run.item;
  const auto end = marked_.icons.lower_bound(item.offset + item.length);
  for (auto icon = marked_.icons.find(item.offset); icon != end; ++icon) {
    sprites.push_back(iconSprite(icon->second, start, align));
    // Each icon is one character, and all in the run are equally wide, so the average is the exact
    // step: three icons in a run of 66 are 22 apart.
    start.x += widthOf(run) / item.num_chars;
  }
}

Size Paragraphs::iconSize(const Graphic& icon) const {
  // Icons are shrunk to the line but never enlarged. With a line height of 40, an icon of 90 by 60
  // becomes 60 by 40.
  const double scale = std::min(1.0, font_.lineHeight / icon.size().h);
  return {icon.size().w * scale, icon.size().h * scale};
}

Sprite Paragraphs::iconSprite(const SharedGraphic& icon, Point start, VerticalAlign align) const {
  const Size size = iconSize(*icon);
  // Going up by the baseline gives the top of the line; the height left over is then shared out.
  // An icon of 30 in a line of 40 with a share of one half sits 5 lower.
  const double top = start.y - font_.baseline + (font_.lineHeight - size.h) * shareBefore(align);
  return stretchedSprite(icon, icon->whole(), {start.x + iconGap, top, size.w, size.h}, {});
}

Color Paragraphs::colorAt(std::size_t byte, TextColor initial) const {
  // The mark that counts is the last one at or before the byte. With marks at 4 and 10, byte 10
  // takes the second, byte 9 the first, and byte 3 the initial colour.
  const auto next = marked_.colors.upper_bound(byte);
  if (next == marked_.colors.begin()) return {initial.r, initial.g, initial.b};
  return std::prev(next)->second;
}

}  // namespace marrowick
