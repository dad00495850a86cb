// Positions, sizes and colours. Screens are laid out in 1920×1080 logical pixels, with the origin
// at the centre and y growing downwards.

#pragma once

#include "core/scripting/described.h"

namespace marrowick {

struct Point {
  double x = 0;
  double y = 0;

  bool operator==(const Point&) const = default;
  constexpr Point operator+(Point other) const { return {x + other.x, y + other.y}; }
  constexpr Point operator-(Point other) const { return {x - other.x, y - other.y}; }
  constexpr Point operator*(double factor) const { return {x * factor, y * factor}; }
};

struct Size {
  double w = 0;
  double h = 0;

  bool operator==(const Size&) const = default;
};

struct Rectangle {
  double x = 0;
  double y = 0;
  double w = 0;
  double h = 0;

  bool operator==(const Rectangle&) const = default;
  constexpr Point position() const { return {x, y}; }
  constexpr Size size() const { return {w, h}; }
  constexpr bool contains(Point point) const {
    return point.x >= x && point.x < x + w && point.y >= y && point.y < y + h;
  }
};

/// A factor for each axis. One number scales both.
struct Scale {
  double x = 1;
  double y = 1;

  constexpr Scale(double both = 1) : x(both), y(both) {}
  constexpr Scale(double alongX, double alongY) : x(alongX), y(alongY) {}
  bool operator==(const Scale&) const = default;
};

/// Each channel runs from 0 to 255.
struct Color {
  int r = 255;
  int g = 255;
  int b = 255;
  int a = 255;

  bool operator==(const Color&) const = default;
  constexpr Color withAlpha(int alpha) const { return {r, g, b, alpha}; }
};

inline constexpr Color white{255, 255, 255};
inline constexpr Color black{0, 0, 0};

inline constexpr Size designSize{1920, 1080};

/// The largest scale at which all of the design fits the window.
double scaleToFitDesign(Size window);

void describe(Fields<Point>& fields);
void describe(Fields<Size>& fields);
void describe(Fields<Rectangle>& fields);
void describe(Fields<Scale>& fields);
void describe(Fields<Color>& fields);

}  // namespace marrowick
