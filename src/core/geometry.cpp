/*
 * Fits the fixed design into a window, and names the fields under which scripts reach the geometry
 * types.
 */
#include "core/geometry.h"

#include <algorithm>

#include "core/scripting/fields.h"

namespace marrowick {

double scaleToFitDesign(Size window) {
  // The tighter axis decides: a window of 1920×1200 gives min(1, 1.11) = 1, which leaves spare
  // height. The larger ratio would push the design's width out of the window.
  return std::min(window.w / designSize.w, window.h / designSize.h);
}

void describe(Fields<Point>& fields) {
  fields.spread();
  fields.add("x", &Point::x);
  fields.add("y", &Point::y);
}

void describe(Fields<Size>& fields) {
  fields.spread();
  fields.add("w", &Size::w);
  fields.add("h", &Size::h);
}

void describe(Fields<Rectangle>& fields) {
  fields.spreadOrWhole();
  fields.add("x", &Rectangle::x);
  fields.add("y", &Rectangle::y);
  fields.add("w", &Rectangle::w);
  fields.add("h", &Rectangle::h);
}

void describe(Fields<Scale>& fields) {
  fields.spread();
  fields.add("x", &Scale::x);
  fields.add("y", &Scale::y);
}

void describe(Fields<Color>& fields) {
  fields.spread();
  fields.add("r", &Color::r);
  fields.add("g", &Color::g);
  fields.add("b", &Color::b);
  fields.add("a", &Color::a);
}

}  // namespace marrowick
