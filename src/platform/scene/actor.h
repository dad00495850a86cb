// One node of the scene. Only the scene's own source files see it; others hold an `ActorId`.

#pragma once

#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "platform/graphics/sprite.h"
#include "platform/scene/styles.h"

namespace marrowick {

struct TextBlock;

struct ShownPicture {
  SharedGraphic graphic;
  Rectangle source;
  std::optional<Size> corner;  ///< Of a nine-patch.
};

struct Flipbook {
  std::vector<SharedGraphic> frames;
  double fps = 0;
  int loops = 0;
};

struct Actor {
  ActorId id;
  std::string name;
  Actor* parent = nullptr;
  std::vector<Actor*> children;

  Point position;
  Point offset;
  double rotation = 0;
  Scale scale;
  bool flipX = false;
  bool flipY = false;
  Color color;
  bool visible = true;

  std::optional<ShownPicture> picture;
  std::shared_ptr<const TextBlock> text;  ///< Set on the child that `setText` creates.
  std::map<std::string, Flipbook, std::less<>> animations;

  std::map<std::string, std::string, std::less<>> strings;
  std::set<std::string, std::less<>> groups;
  Events events;
  std::optional<Rectangle> boundingBox;

  Transform toParent() const { return Transform::placing(position, scale, rotation); }
  Transform toWindow() const { return parent ? parent->toWindow() * toParent() : toParent(); }
  bool isShown() const { return visible && (!parent || parent->isShown()); }

  /// The child that shows this actor's text.
  Actor* label() const;

  /// Its bounding box, else its picture, else its text, in its own space.
  std::optional<Rectangle> area() const;

  /// Adds what it and its visible descendants show. `space` is where its own space lies.
  void addSprites(const Transform& space, Sprites& sprites) const;
};

}  // namespace marrowick
