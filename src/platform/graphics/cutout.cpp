/*
 * Makes a graphic out of a group of sprites seen through a mask. Nothing is drawn until rasterise
 * is called, which paints the sprites in order on a transparent bitmap and then applies the mask
 * through the same paint function.
 */
#include "platform/graphics/cutout.h"

#include <algorithm>

#include "platform/graphics/canvas.h"

namespace marrowick {
namespace {

void paint(cairo_t* canvas, const Sprite& sprite, double density, cairo_operator_t blending) {
  const Transform& transform = sprite.transform;
  // Cairo puts a context into a lasting error state when given a matrix without an inverse, and
  // the sprites after this one would be lost as well.
  if (!transform.inverse()) return;
  const Graphic& graphic = *sprite.graphic;
  const Scale stretch = transform.stretch();
  // The larger stretch decides, so that the picture has enough pixels along both axes.
  const PixelSize pixels = graphic.pixelsAt(density * std::max(stretch.x, stretch.y));
  Bitmap bitmap = tinted(graphic.rasterise(pixels), sprite.tint);
  const Canvas source(bitmap, graphic.size());

  const cairo_matrix_t matrix{transform.xAxis.x, transform.xAxis.y,  transform.yAxis.x,
                              transform.yAxis.y, transform.origin.x, transform.origin.y};
  cairo_save(canvas);
  cairo_transform(canvas, &matrix);
  cairo_set_operator(canvas, blending);
  cairo_set_source_surface(canvas, source.surface(), 0, 0);
  // Repeats the edge pixels outwards, so that the filter does not mix transparency into the
  // borders.
  cairo_pattern_set_extend(cairo_get_source(canvas), CAIRO_EXTEND_PAD);
  cairo_pattern_set_filter(cairo_get_source(canvas), CAIRO_FILTER_BILINEAR);
  cairo_rectangle(canvas, sprite.source.x, sprite.source.y, sprite.source.w, sprite.source.h);
  cairo_fill(canvas);
  cairo_restore(canvas);
}

class Cutout : public Graphic {
 public:
  // The base is initialised first, so the mask is measured before it is moved from.
  Cutout(Sprites sprites, SharedGraphic mask)
      : Graphic(mask->size(), {}), sprites_(std::move(sprites)), mask_(std::move(mask)) {}

  Bitmap rasterise(PixelSize pixels) const override {
    Bitmap bitmap(pixels);
    const Canvas canvas(bitmap, size());
    const double density = pixels.w / size().w;
    for (const Sprite& sprite : sprites_) paint(canvas, sprite, density, CAIRO_OPERATOR_OVER);
    // Must come last: it multiplies what is already drawn by the mask's alpha.
    paint(canvas, {mask_, whole()}, density, CAIRO_OPERATOR_DEST_IN);
    return bitmap;
  }

 private:
  Sprites sprites_;
  SharedGraphic mask_;
};

}  // namespace

SharedGraphic cutOut(Sprites sprites, SharedGraphic mask) {
  return std::make_shared<Cutout>(std::move(sprites), std::move(mask));
}

}  // namespace marrowick
