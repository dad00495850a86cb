/*
 * Keeps the loaded fonts and keyword images and lays out texts into blocks that callers share.
 * layOut first looks for a block under a key made from font, text and style; otherwise it parses
 * the text, fits it to its box by wrapping and scaling, and remembers the result. The key holds
 * names and not the fonts or images themselves, so a change to either empties the memory. Blocks
 * that callers still hold outlive that, as ownership is shared.
 */
#include "platform/text/typesetter.h"

#include <algorithm>

#include <fmt/core.h>
#include <pango/pangocairo.h>

#include "core/log.h"
#include "platform/text/paragraphs.h"

namespace marrowick {
namespace {

constexpr std::size_t mostRecentBlocks = 1024;

/// Without hinting, a text has the same shape at every scale.
std::shared_ptr<PangoContext> createContext() {
  PangoContext* context = pango_font_map_create_context(pango_cairo_font_map_get_default());
  cairo_font_options_t* options = cairo_font_options_create();
  cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
  cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
  // The context keeps its own copy of the options, so they can be destroyed right after.
  pango_cairo_context_set_font_options(context, options);
  cairo_font_options_destroy(options);
  pango_context_set_round_glyph_positions(context, false);
  return {context, g_object_unref};
}

/// A word that is a little too long makes the text smaller; a much longer one is broken. Answers
/// the scale.
double fitWidth(Paragraphs& paragraphs, double width) {
  constexpr double smallestScale = 0.7;
  paragraphs.wrap(width);
  const double longest = paragraphs.size().w;
  // After wrapping between words, a line is still too long only if something in it cannot be
  // broken. At a width of 100, a longest line of 125 gives the scale 0.8; one of 200 would need
  // 0.5, so its words are broken and the scale stays 1.
  if (!(width > 0 && longest > width)) return 1;
  if (width / longest >= smallestScale) return width / longest;
  paragraphs.breakLongWords();
  return 1;
}

/// The largest scale up to `scale` at which the text is no taller than its box. Smaller text has
/// room for longer lines, so it need not shrink by as much as it is too tall.
double fitHeight(Paragraphs& paragraphs, Size box, double scale) {
  constexpr int attempts = 5;
  const double height = paragraphs.size().h;
  if (!(box.h > 0 && height * scale > box.h)) return scale;
  // This scale is sure to fit: the present lines would just fill the height, and the wider
  // wrapping that goes with it adds none.
  double fits = box.h / height;
  double tooLarge = scale;
  // Each attempt halves the gap between the two scales. For a text twice as tall as its box, the
  // search starts between 0.5 and 1 and ends with a gap of 1/64. The answer is the lower end, so
  // it errs on the small side.
  for (int attempt = 0; attempt < attempts; ++attempt) {
    const double tried = (fits + tooLarge) / 2;
    paragraphs.wrap(box.w / tried);
    (paragraphs.size().h * tried <= box.h ? fits : tooLarge) = tried;
  }
  // The last attempt may have been one that was too tall, so the lines must be broken again for
  // the scale that is returned.
  paragraphs.wrap(box.w / fits);
  return fits;
}

void arrange(Paragraphs& paragraphs, const TextStyle& style, TextBlock& block) {
  const double widthScale = fitWidth(paragraphs, style.wrapWidth);
  const double scale = fitHeight(paragraphs, {style.wrapWidth, style.maxHeight}, widthScale);
  const Size size = paragraphs.size();
  // The size leaves out the shrinking for height and gives it as a factor of its own. With a width
  // scale of 0.8 and a final scale of 0.6, a text 100 wide has a size of 80, a factor of 0.75 and
  // bounds of 60.
  block.size = {size.w * widthScale, size.h * widthScale, scale / widthScale};

  Rectangle& bounds = block.bounds;
  bounds = {0, 0, size.w * scale, size.h * scale};
  if (style.wrapWidth > 0) bounds.x = (style.wrapWidth - bounds.w) * shareBefore(style.align);
  if (style.maxHeight > 0) {
    bounds.y = (style.maxHeight - bounds.h) * shareBefore(style.verticalAlign);
  }

  // This must come after both fits, as it draws the line breaks that they left. Lines are aligned
  // among themselves here, and the placement then aligns them as a whole in the box.
  block.sprites = paragraphs.sprites(style);
  const Transform placement = Transform::placing(bounds.position(), scale);
  for (Sprite& sprite : block.sprites) sprite.transform = placement * sprite.transform;
}

// Whatever changes the look of a block has to be in the key. A style field that is left out would
// make two different styles share one block.
std::string keyOf(std::string_view font, std::string_view text, const TextStyle& style) {
  return fmt::format("{} {} {} {} {} {} {} {} {} {}\n{}", style.wrapWidth, style.color.r,
                     style.color.g, style.color.b, static_cast<int>(style.align),
                     static_cast<int>(style.lineAlign), style.shadow, style.maxHeight,
                     static_cast<int>(style.verticalAlign), font, text);
}

}  // namespace

void TextBlock::addSprites(const Transform& space, Color tint, Sprites& list) const {
  for (const Sprite& part : sprites) {
    list.push_back({part.graphic, part.source, space * part.transform, tint});
  }
}

Typesetter::Typesetter() {
  // The main font has to be present before any lookup, because findFont copies it for a missing
  // name without checking that it exists.
  loadFont(mainFont, mainFont, {.size = 36});
  loadFont(smallFont, mainFont, {.size = 21});
  loadFont(smallestFont, mainFont, {.size = 20});
}

void Typesetter::loadFont(std::string_view name, std::string_view file, const FontStyle& style) {
  fonts_.insert_or_assign(std::string(name), makeFont(file, style));
  recent_.clear();
}

void Typesetter::setKeywordImage(std::string_view keyword, SharedGraphic image) {
  // A null image leaves an earlier one for the keyword in place; iconSize would dereference it.
  if (!image) return;
  keywords_.insert_or_assign(std::string(keyword), std::move(image));
  recent_.clear();
}

std::shared_ptr<const TextBlock> Typesetter::layOut(std::string_view font, std::string_view text,
                                                    const TextStyle& style) {
  std::string key = keyOf(font, text, style);
  if (const auto known = recent_.find(key); known != recent_.end()) return known->second;

  const auto block = std::make_shared<TextBlock>(TextBlock{.source = std::string(text)});
  // Done for an empty text too, so a missing font is logged even when there is nothing to draw.
  const Font& chosen = findFont(font);
  if (!text.empty()) {
    if (!context_) context_ = createContext();
    Paragraphs paragraphs(context_.get(), parseMarkup(text, keywords_, chosen.inCapitals), chosen);
    arrange(paragraphs, style, *block);
  }
  // A full memory is emptied at once, with no order of use kept. Texts still in demand are laid
  // out again when next asked for.
  if (recent_.size() >= mostRecentBlocks) recent_.clear();
  recent_.emplace(std::move(key), block);
  return block;
}

const Font& Typesetter::findFont(std::string_view name) {
  if (const auto known = fonts_.find(name); known != fonts_.end()) return known->second;
  rkLog("ERROR: Missing font:", name);
  // The copy is stored under the missing name, so the error is logged once per name, and loadFont
  // can still replace it later. References into the map stay valid when fonts are added.
  return fonts_.emplace(name, fonts_.find(mainFont)->second).first->second;
}

}  // namespace marrowick
