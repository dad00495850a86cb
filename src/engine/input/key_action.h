// What a key or a controller's button means, and the handler by which a screen is told.

#pragma once

#include <concepts>
#include <functional>
#include <memory>
#include <string>

#include "core/scripting/described.h"

namespace marrowick {

class Value;
template <class T>
struct Convert;

enum class KeyAction {
  esc,
  backspace,
  del,
  enter,
  up,
  down,
  left,
  right,
  confirm,
  drawPile,
  discardPile,
  removePile,
  deck,
  endTurn,
  console,

  // Only controllers have these.
  buttonB,
  buttonX,
  buttonStart,
  buttonBack,
  leftStickButton,
  rightStickButton,
  otherButton,
};

/// Esc, or a controller's B.
constexpr bool isCancel(KeyAction action) {
  return action == KeyAction::esc || action == KeyAction::buttonB;
}

/// Any function of a `KeyAction`. It also tells the pointer what kind of screen is shown, so that
/// restoring a screen's handler restores that too.
class KeyHandler {
 public:
  KeyHandler() = default;

  template <class Callable>
  requires(!std::same_as<Callable, KeyHandler> && std::invocable<Callable&, KeyAction>)
      KeyHandler(Callable callable) {
    keep(std::move(callable));
  }

  /// The handler of a screen that a swipe may scroll.
  static KeyHandler ofScrollableScreen(KeyHandler handler) {
    handler.scrollable_ = true;
    return handler;
  }

  explicit operator bool() const { return static_cast<bool>(function_); }
  bool isOfScrollableScreen() const { return scrollable_; }

  /// An empty handler does nothing. A handler may replace itself while it runs.
  void operator()(KeyAction action) const;

 private:
  using Call = std::function<void(KeyAction)>;

  void keep(Call call);

  std::shared_ptr<const Call> function_;
  bool scrollable_ = false;
};

template <>
struct Convert<KeyHandler> {
  static Value to(const KeyHandler& handler);
  static KeyHandler from(const Value& value);
};

/// As scripts and the settings spell it.
std::string keyActionName(KeyAction action);

void describe(Enumerators<KeyAction>& actions);

}  // namespace marrowick
