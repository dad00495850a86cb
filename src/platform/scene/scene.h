// The tree of actors. An actor has a place, and may show a picture or a text; children are drawn
// after their parent, in order.
//
// Position, rotation, scale and visibility are inherited; tint and offset are the actor's own. An
// id whose actor is gone is harmless: setters do nothing and getters answer a neutral value.

#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/styles.h"

namespace marrowick {

class Files;
class Pictures;
class Typesetter;
struct Frame;

class Scene {
 public:
  /// Pictures come from `files`. No window is needed.
  explicit Scene(const Files& files);
  ~Scene();

  // Scenes: separate trees, of which the current one is drawn.
  ActorId root() const;
  /// A new name starts a new tree.
  void setScene(std::string_view name);
  std::string currentScene() const;
  int sceneCount() const;
  std::string sceneName(int index) const;
  void setBackgroundColor(Color color);

  // The tree.
  ActorId createActor(ActorId parent, std::string_view name);
  void remove(ActorId actor);
  void removeChildren(ActorId actor);
  bool exists(ActorId actor) const;
  std::string name(ActorId actor) const;
  void setParent(ActorId actor, ActorId parent);
  ActorId parent(ActorId actor) const;
  int childCount(ActorId actor) const;
  ActorId child(ActorId actor, int index) const;
  /// Moves the actor in its siblings' drawing order.
  void stack(ActorId actor, int delta);
  std::size_t actorCount() const;

  // Place and look.
  void setPosition(ActorId actor, Point position);
  Point position(ActorId actor) const;
  /// Shifts the actor's own picture and bounding box, in unscaled units.
  void setOffset(ActorId actor, Point offset);
  void setRotation(ActorId actor, double degrees);
  double rotation(ActorId actor) const;
  void setScale(ActorId actor, Scale scale);
  Scale scale(ActorId actor) const;
  void setFlip(ActorId actor, bool flipX, bool flipY);
  void setColor(ActorId actor, Color color);
  Color color(ActorId actor) const;
  void setVisible(ActorId actor, bool visible);
  /// Whether the actor and all its ancestors are shown.
  bool isVisible(ActorId actor) const;
  /// Around the actor's bounding box, picture or text, in window pixels.
  FoundRectangle drawRect(ActorId actor) const;

  // Pictures.
  void setImage(ActorId actor, std::string_view image, const ImageOptions& options);
  /// The corners keep their size when the actor itself is scaled. The offset stays as it is, so
  /// unless one is set the top left lies on the origin.
  void setNinePatch(ActorId actor, std::string_view image, std::string_view region, Size corner);
  /// Shows only this part of the picture. The offset stays that of the whole.
  void setImageRect(ActorId actor, Rectangle source);
  FoundRectangle imageRect(ActorId actor) const;
  Size imageSize(std::string_view image, std::string_view region);
  /// A new sibling that shows what the actor and its children show now, through a mask centred on
  /// the actor. The sibling's origin is the mask's top left.
  ActorId maskImage(ActorId actor, std::string_view mask);
  void loadAnimation(ActorId actor, std::string_view name, const FrameAnimation& animation);
  void setAnimation(ActorId actor, std::string_view name);
  void resetAnimation(ActorId actor, int frame);
  void advanceAnimations(double seconds);

  // Text. It becomes a child of the actor, in place of the text it had.
  TextSize setText(ActorId actor, std::string_view font, std::string_view text,
                   const TextStyle& style);
  TextSize textSize(std::string_view font, std::string_view text, const TextStyle& style);
  /// What `setText` last gave the actor; empty when it has none.
  std::string text(ActorId actor) const;
  void loadFont(std::string_view name, std::string_view file, const FontStyle& style);
  /// "[keyword]" in a text then shows the picture.
  void setKeywordImage(std::string_view keyword, std::string_view image, std::string_view region);

  // Notes and groups.
  void setString(ActorId actor, std::string_view key, std::string_view text);
  std::optional<std::string> string(ActorId actor, std::string_view key) const;
  void addToGroup(ActorId actor, std::string_view group);
  bool isInGroup(ActorId actor, std::string_view group) const;
  void setGroupVisible(std::string_view group, bool visible);

  // The pointer.
  void hookEvents(ActorId actor, Events events);
  Events events(ActorId actor) const;
  /// The area that takes the pointer, in place of the actor's picture.
  void setBoundingBox(ActorId actor, Rectangle box);
  /// The topmost visible actor under a window pixel that takes `event` and is not blocked.
  ActorId hitTest(Point pixel, Event event) const;
  /// The topmost visible actor that takes clicks and is not blocked.
  ActorId lastDrawnInteractable() const;
  /// The middle of the area that takes the pointer, in window pixels.
  std::optional<Point> hitCentre(ActorId actor) const;

  // Drawing.
  Frame frame() const;
  Pictures& pictures();
  Typesetter& typesetter();

 private:
  struct State;
  std::unique_ptr<State> state_;
};

}  // namespace marrowick
