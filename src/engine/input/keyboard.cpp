/*
 * Turns a pressed key into the actions bound to it, hands them to the screen's handler, and keeps
 * the bindings in the settings. One table pairs each bindable action with its Keyboard member, and
 * lookup, saving, loading and the script view all walk it. A press meets auto play, the input
 * lock, open tooltips and a pending rebinding in that order, and the handler gets what is left.
 */
#include "engine/input/keyboard.h"

#include <algorithm>

#include "core/installed.h"
#include "core/lists.h"
#include "core/scripting/moddable.h"
#include "engine/input/locks.h"
#include "engine/input/pointer.h"
#include "engine/input/screen_hooks.h"
#include "engine/scene/actors.h"
#include "engine/storage/storage.h"
#include "platform/input/key_names.h"

namespace marrowick {
namespace {

// Actions that only controllers have are absent, so asking for their binding throws. For a key
// bound to several actions, the order here is the order in which the handler hears of them.
constexpr std::pair<KeyAction, KeyBinding Keyboard::*> bindings[] = {
    {KeyAction::esc, &Keyboard::esc},
    {KeyAction::backspace, &Keyboard::backspace},
    {KeyAction::del, &Keyboard::del},
    {KeyAction::enter, &Keyboard::enter},
    {KeyAction::up, &Keyboard::up},
    {KeyAction::down, &Keyboard::down},
    {KeyAction::left, &Keyboard::left},
    {KeyAction::right, &Keyboard::right},
    {KeyAction::confirm, &Keyboard::confirm},
    {KeyAction::drawPile, &Keyboard::drawPile},
    {KeyAction::discardPile, &Keyboard::discardPile},
    {KeyAction::removePile, &Keyboard::removePile},
    {KeyAction::deck, &Keyboard::deck},
    {KeyAction::endTurn, &Keyboard::endTurn},
    {KeyAction::console, &Keyboard::console},
};

constexpr std::string_view bindingsKey = "keys";
constexpr std::string_view keyNameKey = "key";

void finishRebinding(std::string_view key) {
  // The rebinding is cleared before its callback runs, so the callback may start another one
  // without losing it.
  const KeyRebinding rebinding = *std::exchange(keyboard().isConfiguring, std::nullopt);
  // Escape cancels: it adds no key, but the callback still runs. Any other key joins those already
  // bound instead of replacing them.
  if (key != keys::escape) keyboard()[rebinding.key].keys.emplace_back(key);
  if (rebinding.callback) rebinding.callback();
}

std::vector<std::string> readStoredKeys() {
  std::vector<std::string> names;
  for (std::size_t index = 0; index < rkStoredArrayCount(); ++index) {
    rkStoredArrayPush(index);
    // Entries without a name are skipped: stored names "a", "" and "b" give two keys. The pop
    // below has to run for each entry, skipped or not, to get back to the array.
    if (std::string name = rkStoredString(keyNameKey, ""); !name.empty()) names.push_back(name);
    rkStoragePop();
  }
  return names;
}

}  // namespace

EXPOSE(Keyboard, keyboard());

KeyBinding& Keyboard::operator[](KeyAction action) {
  for (const auto& [bound, binding] : bindings) {
    if (bound == action) return this->*binding;
  }
  throw ScriptError("no key can be bound to " + keyActionName(action));
}

Keyboard& keyboard() {
  return current<Keyboard>();
}

// The handler comes by value, so if it puts another screen's handler in `keyDown`, the rest of
// this loop still calls the old one. A key bound to two actions calls it twice.
void findAndCall(const Keyboard& keyboard, std::string_view key, KeyHandler handler) {
  MODDABLE_AS("Keyboard::findAndCall", findAndCall, keyboard, key, handler);
  for (const auto& [action, binding] : bindings) {
    if (holds((keyboard.*binding).keys, key)) handler(action);
  }
}

bool isKeyMapped(const Keyboard& keyboard, std::string_view key) {
  MODDABLE_AS("Keyboard::isKeyMapped", isKeyMapped, keyboard, key);
  return std::ranges::any_of(
      bindings, [&](const auto& entry) { return holds((keyboard.*entry.second).keys, key); });
}

void onKeyDown(std::string_view key) {
  MODDABLE(onKeyDown, key);
  setInputType(keyboardInputType);
  // The keys that switch between windows must leave auto play running.
  if (isKeyMapped(keyboard(), key) && screenHooks().checkStopAutoPlay()) return;
  if (isInputLocked()) return;

  // With a tooltip open, Escape just closes it. A pending rebinding then stays, and it takes a
  // second Escape to cancel it.
  if (key == keys::escape && rkGetChildrenCount(engine().tooltipLayer) > 0) {
    clearTooltips();
  } else if (keyboard().isConfiguring) {
    finishRebinding(key);
  } else {
    findAndCall(keyboard(), key, keyboard().keyDown);
  }
}

void saveKeyboardSetting(KeyAction action) {
  MODDABLE(saveKeyboardSetting, action);
  const std::vector<std::string> names = keyboard()[action].keys;
  storageSettings([&] {
    pushStorageKey(bindingsKey);
    pushStorageKey(keyActionName(action));
    // Clearing first drops keys that are no longer bound. Each key then becomes an array entry
    // with its name under "key", so two bound keys give two entries.
    rkStoredArrayClear();
    for (const std::string& name : names) {
      rkStoreArrayPush();
      rkStoreString(keyNameKey, name);
      rkStoragePop();
    }
    rkStorageSaveSettings();
  });
}

void loadKeyboardSettings() {
  MODDABLE(loadKeyboardSettings);
  storageSettings([] {
    if (!rkStoredObjectPush(bindingsKey)) return;
    for (const auto& [action, member] : bindings) {
      KeyBinding& binding = keyboard().*member;
      // A binding that is not marked as saved, or has nothing stored, keeps its present keys. A
      // stored list replaces them, so an empty one leaves the action without a key.
      if (!binding.saved || !rkStoredObjectPush(keyActionName(action))) continue;
      binding.keys = readStoredKeys();
      // Goes back up to the bindings, where the next action's name is looked up.
      rkStoragePop();
    }
  });
}

void describe(Fields<KeyBinding>& fields) {
  fields.add("keys", &KeyBinding::keys);
  fields.add("saved", &KeyBinding::saved);
}

void describe(Fields<KeyRebinding>& fields) {
  fields.add("key", &KeyRebinding::key);
  fields.add("callback", &KeyRebinding::callback);
}

void describe(Fields<Keyboard>& fields) {
  for (const auto& [action, binding] : bindings) fields.add(keyActionName(action), binding);
  fields.add("keyDown", &Keyboard::keyDown);
  fields.add("isConfiguring", &Keyboard::isConfiguring);
  fields.add("successfulKeypressCount", &Keyboard::successfulKeypressCount);
  addOperation<"Keyboard::findAndCall", &findAndCall>(fields);
  addOperation<"Keyboard::isKeyMapped", &isKeyMapped>(fields);
}

}  // namespace marrowick
