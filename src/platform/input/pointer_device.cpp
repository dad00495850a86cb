/*
 * Reduces mouse and finger events to one hover and one press at a time, and asks the scene which
 * actors they meet. Mouse events keep `mouse_` current, and `hover` compares the actor under it
 * with the last. Motion during a press only records the position; `update` reports it once a frame
 * as a drag, and `release` reports what is left before it ends the press.
 */
#include "platform/input/pointer_device.h"

#include <cmath>
#include <utility>

#include <SDL.h>

#include "platform/graphics/window.h"
#include "platform/scene/scene.h"

namespace marrowick {
namespace {

/// A press that strays less than this share of the window's height is still a tap.
constexpr double tapTolerance = 0.015;

Point pointOf(int x, int y) {
  return {static_cast<double>(x), static_cast<double>(y)};
}

}  // namespace

void PointerDevice::handle(const SDL_Event& event) {
  // SDL reports every touch a second time as a mouse, and may do the reverse.
  switch (event.type) {
    case SDL_MOUSEMOTION:
      if (event.motion.which != SDL_TOUCH_MOUSEID) handleMotion(event);
      return;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      if (event.button.which != SDL_TOUCH_MOUSEID) handleButton(event);
      return;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP:
      if (event.tfinger.touchId != SDL_MOUSE_TOUCHID) handleFinger(event);
      return;
    case SDL_MOUSEWHEEL:
      if (mouse_) {
        onWheel(scene_.hitTest(*mouse_, Event::onMouseWheel),
                pointOf(event.wheel.x, event.wheel.y));
      }
      return;
    case SDL_WINDOWEVENT:
      if (event.window.event == SDL_WINDOWEVENT_LEAVE) loseMouse();
      return;
    default: return;
  }
}

void PointerDevice::update(double seconds) {
  if (std::exchange(hoverIsStale_, false) && mouse_) {
    // Leaving first makes the same actor count as new, since `hover` ignores an actor that it
    // already has.
    hover(noActor);
    moveMouse(*mouse_);
  }
  if (press_) reportDrag();
  secondsSinceDrag_ += seconds;
}

void PointerDevice::handleMotion(const SDL_Event& event) {
  const Point pixel = window_.toPixels(pointOf(event.motion.x, event.motion.y));
  window_.setPointerVisible(true);
  if (press_ && !press_->finger) press_->position = pixel;
  moveMouse(pixel);
}

void PointerDevice::handleButton(const SDL_Event& event) {
  const Point pixel = window_.toPixels(pointOf(event.button.x, event.button.y));
  const bool isLeft = event.button.button == SDL_BUTTON_LEFT;
  if (event.type == SDL_MOUSEBUTTONUP) {
    if (isLeft && press_ && !press_->finger) release();
    return;
  }
  // Hover comes first, so `onEnter` precedes `onPress` even if no motion was reported.
  moveMouse(pixel);
  if (isLeft) press(pixel, std::nullopt);
  if (event.button.button == SDL_BUTTON_RIGHT) {
    onRightPress(scene_.hitTest(pixel, Event::onClickRight), pixel);
  }
}

void PointerDevice::handleFinger(const SDL_Event& event) {
  const SDL_TouchFingerEvent& touch = event.tfinger;
  // SDL gives finger positions as shares of the window: 0.5 across a width of 800 is pixel 400.
  const Point pixel{touch.x * window_.size().w, touch.y * window_.size().h};
  // Another finger is ignored while a press by mouse or finger lasts.
  if (event.type == SDL_FINGERDOWN && !press_) {
    loseMouse();
    press(pixel, touch.fingerId);
  } else if (press_ && press_->finger == touch.fingerId) {
    press_->position = pixel;
    if (event.type == SDL_FINGERUP) release();
  }
}

void PointerDevice::moveMouse(Point pixel) {
  mouse_ = pixel;
  hover(scene_.hitTest(pixel, Event::onMouseHover));
}

void PointerDevice::loseMouse() {
  // Must come before the reset, as `hover` reads `mouse_` for the position it passes to `onLeave`.
  if (mouse_) hover(noActor);
  mouse_.reset();
}

void PointerDevice::hover(ActorId actor) {
  const ActorId left = std::exchange(hovered_, actor);
  if (left == actor) return;
  if (left) onLeave(left, *mouse_, actor);
  if (actor) onEnter(actor, *mouse_);
}

void PointerDevice::press(Point pixel, std::optional<std::int64_t> finger) {
  // What only explains itself on a hover can be tapped too, to inspect it.
  ActorId pressed = scene_.hitTest(pixel, Event::onClickLeft);
  if (!pressed) pressed = scene_.hitTest(pixel, Event::onMouseHover);
  press_ = {finger, pressed, scene_.hitTest(pixel, Event::onMouseWheel), pixel, pixel};
  onPress(pressed, pixel);
}

void PointerDevice::reportDrag() {
  const Point way = press_->position - press_->reported;
  // In a window 1000 pixels high the first report needs more than 15 pixels. `reported` stays at
  // the place of the press until then, so that report covers the whole way; afterwards each move
  // counts.
  const double tolerance = press_->isDrag ? 0 : tapTolerance * window_.size().h;
  if (std::hypot(way.x, way.y) <= tolerance) return;
  press_->isDrag = true;
  press_->reported = press_->position;
  onDrag(press_->scrolled, way, std::exchange(secondsSinceDrag_, 0));
}

void PointerDevice::release() {
  reportDrag();
  // Emptied before the callback, so the press is already over when `onRelease` runs.
  const Press ended = *std::exchange(press_, std::nullopt);
  onRelease(ended.pressed, ended.position);
}

}  // namespace marrowick
