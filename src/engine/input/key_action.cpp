/*
 * Runs key handlers, carries them to scripts and back, and gives key actions their script names. A
 * handler lent to a script is wrapped in a function object that keeps the original. Coming back,
 * it is unwrapped with its scrollable mark intact, while a script's own function becomes a handler
 * without that mark.
 */
#include "engine/input/key_action.h"

#include "core/scripting/fields.h"

namespace marrowick {
namespace {

using PlainHandler = std::function<void(KeyAction)>;

/// Comes back from a script as the handler that it was, still knowing its kind of screen.
struct LentKeyHandler final : Function {
  explicit LentKeyHandler(KeyHandler lent) : handler(std::move(lent)) {}

  Values call(const Values& arguments) const override {
    // The detour through PlainHandler matters: converting the KeyHandler itself would build
    // another LentKeyHandler, whose call would come back here without end.
    return toValue(PlainHandler(handler)).asFunction()->call(arguments);
  }

  KeyHandler handler;
};

}  // namespace

void KeyHandler::operator()(KeyAction action) const {
  // The copy keeps the function alive if the handler replaces itself while it runs.
  if (const auto kept = function_) (*kept)(action);
}

void KeyHandler::keep(Call call) {
  if (call) function_ = std::make_shared<const Call>(std::move(call));
}

// An empty handler becomes nil, so a scrollable mark on it does not survive the trip.
Value Convert<KeyHandler>::to(const KeyHandler& handler) {
  if (!handler) return {};
  return std::make_shared<LentKeyHandler>(handler);
}

KeyHandler Convert<KeyHandler>::from(const Value& value) {
  if (value.isNil()) return {};
  // The cast gives null for a function that a script wrote itself, which is then wrapped as a new
  // handler.
  const auto* lent = dynamic_cast<const LentKeyHandler*>(value.asFunction().get());
  return lent ? lent->handler : KeyHandler(fromValue<PlainHandler>(value));
}

// Key bindings are stored under these names as well, so renaming one loses the keys that players
// saved under the old name.
void describe(Enumerators<KeyAction>& actions) {
  actions.add("esc", KeyAction::esc);
  actions.add("backspace", KeyAction::backspace);
  actions.add("del", KeyAction::del);
  actions.add("enter", KeyAction::enter);
  actions.add("up", KeyAction::up);
  actions.add("down", KeyAction::down);
  actions.add("left", KeyAction::left);
  actions.add("right", KeyAction::right);
  actions.add("confirm", KeyAction::confirm);
  actions.add("drawPile", KeyAction::drawPile);
  actions.add("discardPile", KeyAction::discardPile);
  actions.add("removePile", KeyAction::removePile);
  actions.add("deck", KeyAction::deck);
  actions.add("endTurn", KeyAction::endTurn);
  actions.add("console", KeyAction::console);
  actions.add("B", KeyAction::buttonB);
  actions.add("X", KeyAction::buttonX);
  actions.add("START", KeyAction::buttonStart);
  actions.add("BACK", KeyAction::buttonBack);
  actions.add("LBUTTON", KeyAction::leftStickButton);
  actions.add("RBUTTON", KeyAction::rightStickButton);
  actions.add("OTHER", KeyAction::otherButton);
  actions.asText();
}

std::string keyActionName(KeyAction action) {
  return toValue(action).asString();
}

}  // namespace marrowick
