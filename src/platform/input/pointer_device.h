// The mouse and the touch screen, as events on the scene's actors. The left button and a finger are
// alike: each presses, may drag, and is released. Only the mouse hovers.

#pragma once

#include <cstdint>
#include <functional>
#include <optional>

#include "core/geometry.h"
#include "core/ids.h"

union SDL_Event;

namespace marrowick {

class Scene;
class Window;

class PointerDevice {
 public:
  /// Positions are in window pixels. Over empty space there is no actor.
  using Callback = std::function<void(ActorId actor, Point position)>;

  PointerDevice(const Scene& scene, Window& window) : scene_(scene), window_(window) {}

  void handle(const SDL_Event& event);
  /// Once a frame, after the events.
  void update(double seconds);

  /// Has the next `update` enter the actor under the mouse anew, though the mouse has not moved.
  void renewHover() { hoverIsStale_ = true; }

  Callback onEnter;
  std::function<void(ActorId actor, Point position, ActorId entered)> onLeave;
  Callback onPress;
  /// For the actor that was pressed, wherever the pointer is by now.
  Callback onRelease;
  Callback onRightPress;
  Callback onWheel;  ///< With the notches in place of a position.
  /// At most once a frame, for the actor that takes the wheel where the press was made. It gives
  /// the way and the time since the previous call.
  std::function<void(ActorId actor, Point pixels, double seconds)> onDrag;

 private:
  struct Press {
    std::optional<std::int64_t> finger;
    ActorId pressed;
    ActorId scrolled;
    Point reported;
    Point position;
    bool isDrag = false;
  };

  void handleMotion(const SDL_Event& event);
  void handleButton(const SDL_Event& event);
  void handleFinger(const SDL_Event& event);
  void moveMouse(Point pixel);
  void loseMouse();
  void hover(ActorId actor);
  void press(Point pixel, std::optional<std::int64_t> finger);
  void reportDrag();
  void release();

  const Scene& scene_;
  Window& window_;
  std::optional<Point> mouse_;  ///< Nothing while it is outside the window, or a finger is in use.
  ActorId hovered_;
  bool hoverIsStale_ = false;
  std::optional<Press> press_;
  double secondsSinceDrag_ = 0;
};

}  // namespace marrowick
