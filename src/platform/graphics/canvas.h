#pragma once

#include <cairo.h>

#include "platform/graphics/bitmap.h"

namespace marrowick {

/// Lets Cairo draw on a bitmap, or from it. For source files only.
class Canvas {
 public:
  /// The bitmap spans `logicalSize` in Cairo's coordinates.
  Canvas(Bitmap& bitmap, Size logicalSize)
      : surface_(cairo_image_surface_create_for_data(
            reinterpret_cast<unsigned char*>(bitmap.pixels.data()), CAIRO_FORMAT_ARGB32,
            bitmap.size.w, bitmap.size.h, bitmap.pitch())) {
    cairo_surface_set_device_scale(surface_, bitmap.size.w / logicalSize.w,
                                   bitmap.size.h / logicalSize.h);
    context_ = cairo_create(surface_);
  }

  ~Canvas() {
    cairo_destroy(context_);
    cairo_surface_finish(surface_);
    cairo_surface_destroy(surface_);
  }

  Canvas(const Canvas&) = delete;
  Canvas& operator=(const Canvas&) = delete;

  operator cairo_t*() const { return context_; }
  cairo_surface_t* surface() const { return surface_; }

 private:
  cairo_surface_t* surface_;
  cairo_t* context_;
};

}  // namespace marrowick
