/*
 * Draws runs of laid-out glyphs into a bitmap, with an optional shadow and outline beneath them.
 * `makeLettering` measures the ink, widens it by what the effects need and wraps the runs in a
 * graphic, whose `rasterise` draws them for a given pixel size. The sprite is placed at the same
 * corner that the drawing subtracts, so the letters keep the positions of their runs.
 */
#include "platform/text/lettering.h"

#include <algorithm>
#include <limits>
#include <numbers>

#include <pango/pangocairo.h>

#include "platform/graphics/canvas.h"

namespace marrowick {
namespace {

constexpr Color shadowColor = black.withAlpha(170);
constexpr Graphic::Detail letterDetail{.step = std::numbers::sqrt2, .slack = 1.04};

/// Keeps the softened edges inside the bitmap.
constexpr double margin = 2;

void setColor(cairo_t* canvas, Color color) {
  constexpr double full = 255;
  cairo_set_source_rgba(canvas, color.r / full, color.g / full, color.b / full, color.a / full);
}

// Only adds to the current path, so several runs can share one fill or stroke.
void trace(cairo_t* canvas, const GlyphRun& run, double shift = 0) {
  cairo_move_to(canvas, run.start.x + shift, run.start.y + shift);
  pango_cairo_glyph_string_path(canvas, run.glyphs->item->analysis.font, run.glyphs->glyphs);
}

std::optional<Rectangle> inkBounds(const std::vector<GlyphRun>& runs) {
  constexpr double far = std::numeric_limits<double>::infinity();
  Point least{far, far};
  Point most{-far, -far};
  for (const GlyphRun& run : runs) {
    PangoRectangle ink;
    pango_glyph_string_extents(run.glyphs->glyphs, run.glyphs->item->analysis.font, &ink, nullptr);
    // Blank runs, such as spaces, must not stretch the bounds.
    if (ink.width <= 0 || ink.height <= 0) continue;
    const Point from =
        run.start + Point{pango_units_to_double(ink.x), pango_units_to_double(ink.y)};
    const Point to =
        from + Point{pango_units_to_double(ink.width), pango_units_to_double(ink.height)};
    least = {std::min(least.x, from.x), std::min(least.y, from.y)};
    most = {std::max(most.x, to.x), std::max(most.y, to.y)};
  }
  // Both points are still at infinity when no run had ink.
  if (least.x > most.x) return std::nullopt;
  return Rectangle{least.x, least.y, most.x - least.x, most.y - least.y};
}

class Lettering : public Graphic {
 public:
  Lettering(std::vector<GlyphRun> runs, LetterEffects effects, Rectangle bounds)
      : Graphic(bounds.size(), letterDetail),
        runs_(std::move(runs)),
        effects_(effects),
        corner_(bounds.position()) {}

  Bitmap rasterise(PixelSize pixels) const override {
    Bitmap bitmap(pixels);
    const Canvas canvas(bitmap, size());
    cairo_translate(canvas, -corner_.x, -corner_.y);
    // Pointed joins could reach out beyond the outline's width, and so beyond the bounds.
    cairo_set_line_join(canvas, CAIRO_LINE_JOIN_ROUND);
    // A stroke lies half on each side of the contour, so an outline of 3 needs a width of 6.
    cairo_set_line_width(canvas, 2 * effects_.outline);
    if (effects_.shadow > 0) drawSilhouette(canvas, shadowColor, effects_.shadow);
    if (effects_.outline > 0) drawSilhouette(canvas, black, 0);
    for (const GlyphRun& run : runs_) {
      setColor(canvas, run.color);
      trace(canvas, run);
      cairo_fill(canvas);
    }
    return bitmap;
  }

 private:
  /// With an outline only its rim is drawn; the letters cover the rest.
  void drawSilhouette(cairo_t* canvas, Color color, double shift) const {
    setColor(canvas, color);
    // One path for all runs, so that the translucent shadow does not darken where they overlap.
    for (const GlyphRun& run : runs_) trace(canvas, run, shift);
    if (effects_.outline > 0) {
      cairo_stroke(canvas);
    } else {
      cairo_fill(canvas);
    }
  }

  std::vector<GlyphRun> runs_;
  LetterEffects effects_;
  Point corner_;
};

}  // namespace

std::optional<Sprite> makeLettering(std::vector<GlyphRun> runs, LetterEffects effects) {
  const std::optional<Rectangle> ink = inkBounds(runs);
  if (!ink) return std::nullopt;
  const double rim = effects.outline + margin;
  // The shadow falls to the right and down, so only those sides need room for it. With an outline
  // of 3 and a shadow of 4, the rim is 5 and the growth 14, of which 9 lie to the right of the
  // ink.
  const double growth = 2 * rim + effects.shadow;
  const Rectangle bounds{ink->x - rim, ink->y - rim, ink->w + growth, ink->h + growth};
  const SharedGraphic lettering = std::make_shared<Lettering>(std::move(runs), effects, bounds);
  return Sprite{lettering, lettering->whole(), Transform::placing(bounds.position())};
}

}  // namespace marrowick
