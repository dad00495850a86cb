// Layers, pictures and tinted boxes, each made and placed in one call:
//
//   createPicture(root, "ui/cardstack", {.at = {-600, -490}, .scale = 0.6, .tint = lilac});

#pragma once

#include <string_view>

#include "engine/scene/actors.h"

namespace marrowick {

/// Larger than the design, so that it fills windows of other shapes too.
inline constexpr Size backdropSize{2580, 1440};

/// The plain white square that boxes, bands and most glows are made of.
inline constexpr std::string_view whiteSquare = "white256x256";
inline constexpr std::string_view softWhiteSquare = "white256x256mark";
inline constexpr std::string_view roundedWhiteSquare = "white256x256rr";
inline constexpr std::string_view hexWhiteSquare = "white256x256hex";  ///< Narrower than the rest.
inline constexpr double whiteSquareSide = 256;

/// A picture that is missing has no size, and stays unscaled.
constexpr Scale scaleToFill(Size picture, Size wanted) {
  if (picture.w <= 0 || picture.h <= 0) return 1;
  return {wanted.w / picture.w, wanted.h / picture.h};
}

/// The scale at which a white square has this size.
constexpr Scale whiteSquareScale(Size size) {
  return scaleToFill({whiteSquareSide, whiteSquareSide}, size);
}

constexpr Rectangle centredOn(Point centre, Size size) {
  return {centre.x - size.w / 2, centre.y - size.h / 2, size.w, size.h};
}

/// An actor that only holds others.
ActorId createLayer(ActorId parent, std::string_view name, Point at = {});

struct PictureStyle {
  Point at;
  Scale scale;
  double rotation = 0;
  Color tint;
  ImageOptions options;  ///< Centred, unless this says otherwise.
  bool visible = true;
  std::string_view name;  ///< Of the actor; the picture's own when empty.
};

ActorId createPicture(ActorId parent, std::string_view image, const PictureStyle& style = {});

/// A nine-patch, with square corners of side `corner`, that fills `area`. Unless given a name,
/// the actor is named after its image.
ActorId createPanel(ActorId parent, std::string_view image, double corner, Rectangle area,
                    Color tint = white, std::string_view name = {});

/// A flat rectangle. Its origin is its top left corner.
ActorId createBox(ActorId parent, Rectangle area, Color color = white,
                  std::string_view name = "box");

/// A box across the whole backdrop, from `top` down to `bottom`.
ActorId createBand(ActorId parent, double top, double bottom, Color color);
inline constexpr double backdropTop = -backdropSize.h / 2;
inline constexpr double backdropBottom = backdropSize.h / 2;

/// A box over the whole backdrop.
ActorId createBackdrop(ActorId parent, Color color);

}  // namespace marrowick
