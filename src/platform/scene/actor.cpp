/*
 * Flattens a tree of actors into a list of sprites and works out the area that an actor takes up.
 * `Actor::addSprites` walks down from parent to child, multiplying in each child's transform, and
 * appends an actor's own picture and text before those of its children. Pictures go through
 * `addPicture`, which splits those with a corner size into up to nine sprites.
 */
#include "platform/scene/actor.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "platform/text/typesetter.h"

namespace marrowick {
namespace {

Rectangle shifted(Rectangle rectangle, Point offset) {
  return {rectangle.x + offset.x, rectangle.y + offset.y, rectangle.w, rectangle.h};
}

/// Where the three bands of a nine-patch start and end along one axis.
using Cuts = std::array<double, 4>;

Cuts cutsOf(double start, double length, double corner) {
  // At most half the length, so that bands do not overlap: a length of 100 cut at 20 gives 0, 20,
  // 80 and 100, while a corner of 60 becomes 50 and leaves the middle empty.
  corner = std::clamp(corner, 0.0, length / 2);
  return {start, start + corner, start + length - corner, start + length};
}

void addNinePatch(const ShownPicture& picture, const Actor& actor, const Transform& space,
                  Sprites& sprites) {
  const Rectangle& source = picture.source;
  const Cuts fromX = cutsOf(source.x, source.w, picture.corner->w);
  const Cuts fromY = cutsOf(source.y, source.h, picture.corner->h);
  // Dividing by the scale undoes it for the corners: 10 at a scale of 2 is laid out as 5 and drawn
  // as 10, and the middle takes up the rest.
  const Cuts toX = cutsOf(0, source.w, picture.corner->w / std::abs(actor.scale.x));
  const Cuts toY = cutsOf(0, source.h, picture.corner->h / std::abs(actor.scale.y));
  for (std::size_t row = 0; row + 1 < fromY.size(); ++row) {
    for (std::size_t column = 0; column + 1 < fromX.size(); ++column) {
      const auto cell = [row, column](const Cuts& x, const Cuts& y) {
        return Rectangle{x[column], y[row], x[column + 1] - x[column], y[row + 1] - y[row]};
      };
      const Rectangle from = cell(fromX, fromY);
      const Rectangle to = cell(toX, toY);
      if (from.w > 0 && from.h > 0 && to.w > 0 && to.h > 0) {
        sprites.push_back(stretchedSprite(picture.graphic, from, to, space, actor.color));
      }
    }
  }
}

void addPicture(const ShownPicture& picture, const Actor& actor, const Transform& space,
                Sprites& sprites) {
  const Size size = picture.source.size();
  if (!(size.w > 0 && size.h > 0)) return;
  // A flipped picture stays where it was.
  const Point origin = actor.offset + Point{actor.flipX ? size.w : 0, actor.flipY ? size.h : 0};
  // Mirroring turns x into -x, so the origin moves by the width: with a width of 64, x = 10 lands
  // at 54 from the offset.
  const Transform placed =
      space * Transform{{actor.flipX ? -1.0 : 1.0, 0}, {0, actor.flipY ? -1.0 : 1.0}, origin};
  if (picture.corner) {
    addNinePatch(picture, actor, placed, sprites);
  } else {
    sprites.push_back(stretchedSprite(picture.graphic, picture.source, {0, 0, size.w, size.h},
                                      placed, actor.color));
  }
}

}  // namespace

Actor* Actor::label() const {
  const auto found = std::ranges::find_if(children, [](Actor* child) { return !!child->text; });
  return found == children.end() ? nullptr : *found;
}

std::optional<Rectangle> Actor::area() const {
  if (boundingBox) return shifted(*boundingBox, offset);
  if (picture) return Rectangle{offset.x, offset.y, picture->source.w, picture->source.h};
  if (text) return shifted(text->bounds, offset);
  // A label has text, so its own area is always there to dereference.
  if (const Actor* child = label()) return child->toParent().bounds(*child->area());
  return std::nullopt;
}

void Actor::addSprites(const Transform& space, Sprites& sprites) const {
  // A fully transparent actor hides only itself; its visible children are still drawn.
  if (color.a > 0) {
    if (picture) addPicture(*picture, *this, space, sprites);
    if (text) text->addSprites(space * Transform{.origin = offset}, color, sprites);
  }
  for (const Actor* child : children) {
    if (child->visible) child->addSprites(space * child->toParent(), sprites);
  }
}

}  // namespace marrowick
