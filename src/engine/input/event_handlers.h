// What the game does when the pointer acts on an actor. One call sets an actor up:
//
//   hookHandlers(button, {.onClickLeft = onButtonPlay,
//                         .onMouseIn = [](const PointerEvent& event) { grow(event.actor); },
//                         .onMouseOut = [] { clearTooltips(); }});
//
// Keys and controllers arrive at the same handlers: moving the focus is a hover, and "confirm" is a
// left click.

#pragma once

#include <concepts>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <type_traits>

#include "platform/scene/styles.h"

namespace marrowick {

class Value;
template <class T>
struct Convert;

/// Scripts see it as four arguments: actor, x, y, and `other` or else `isKeyboard`.
struct PointerEvent {
  ActorId actor;
  Point position;  ///< In window pixels. For the wheel and for a drag, the amount.
  /// Of a click: it was made by a key, a controller or the release of a touch.
  bool isKeyboard = false;
  /// Of leaving: the actor that is entered. Of entering: the previous focus, and only when a key or
  /// a controller moved it.
  std::optional<ActorId> other;
};

/// The click that a shortcut key stands for.
inline PointerEvent keyboardClick(ActorId actor = noActor) {
  return {.actor = actor, .isKeyboard = true};
}

/// Any function of a `PointerEvent`, or of nothing. One that answers false has taken the event but
/// wants no sound for it; it need not answer at all.
class EventHandler {
 public:
  EventHandler() = default;

  template <class Callable>
  requires(!std::same_as<Callable, EventHandler> &&
           (std::invocable<Callable&, const PointerEvent&> || std::invocable<Callable&>))
      EventHandler(Callable callable) {
    if constexpr (!std::invocable<Callable&, const PointerEvent&>) {
      *this = EventHandler([callable](const PointerEvent&) mutable { return callable(); });
    } else if constexpr (std::is_void_v<std::invoke_result_t<Callable&, const PointerEvent&>>) {
      keep([callable](const PointerEvent& event) mutable {
        callable(event);
        return true;
      });
    } else {
      keep(std::move(callable));
    }
  }

  explicit operator bool() const { return static_cast<bool>(function_); }

  /// An empty handler answers false. A handler may replace or remove itself while it runs.
  bool operator()(const PointerEvent& event) const;

 private:
  using Call = std::function<bool(const PointerEvent&)>;

  void keep(Call call);

  std::shared_ptr<const Call> function_;
};

template <>
struct Convert<EventHandler> {
  static Value to(const EventHandler& handler);
  static EventHandler from(const Value& value);
};

using HandlerMap = std::map<ActorId, EventHandler>;

struct EventHandlers {
  HandlerMap onMouseIn;
  HandlerMap onMouseOut;
  HandlerMap onMouseWheel;
  HandlerMap onClickLeft;
  HandlerMap onClickRight;
};

EventHandlers& eventHandlers();

struct ActorHandlers {
  EventHandler onClickLeft;
  EventHandler onClickRight;
  EventHandler onMouseIn;
  EventHandler onMouseOut;
  EventHandler onMouseWheel;
  Events also;  ///< Flags beside those that the handlers call for, such as `blockSiblings`.
};

/// Hooks the handlers that are given, and makes their events the ones the engine sends the actor.
void hookHandlers(ActorId actor, const ActorHandlers& handlers);

/// Replaces one handler. `rkHookEvents` says what the engine should send.
void hookEvent(HandlerMap& handlers, ActorId actor, EventHandler handler);

/// Removes the handlers of the actor and of all below it.
void unhookEvents(ActorId actor);

/// Sweeps away the handlers and links of actors that no longer exist.
void cleanUp();

/// Answers whether the event's actor has a handler, and it did not answer false.
bool onEvent(const HandlerMap& handlers, const PointerEvent& event);

void describe(Fields<PointerEvent>& fields);
void describe(Fields<EventHandlers>& fields);

}  // namespace marrowick
