// Turns key presses into `KeyAction`s for the screen that is shown. A screen takes the keys with
//
//   keyboard().keyDown = onKeyDownMatch;
//   keyboard().keyDown = KeyHandler::ofScrollableScreen(onKeyDownSeason);

#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/input/focus.h"
#include "engine/input/key_action.h"

namespace marrowick {

struct KeyBinding {
  std::vector<std::string> keys;
  bool saved = false;  ///< The player may change it.
};

/// A row of the settings that waits for a key.
struct KeyRebinding {
  KeyAction key = KeyAction::confirm;
  std::function<void()> callback;  ///< Runs when the wait ends, with a new key or without.
};

struct Keyboard {
  KeyBinding esc{{"ESC"}};
  KeyBinding backspace{{"BACKSPACE"}};
  KeyBinding del{{"DEL"}};
  KeyBinding enter{{"ENTER", "KPENTER", "RETURN"}};
  KeyBinding up{{"W", "ARROW UP"}, true};
  KeyBinding down{{"S", "ARROW DOWN"}, true};
  KeyBinding left{{"A", "ARROW LEFT"}, true};
  KeyBinding right{{"D", "ARROW RIGHT"}, true};
  KeyBinding confirm{{"ENTER", "KPENTER", "RETURN"}, true};
  KeyBinding drawPile{{"E"}, true};
  KeyBinding discardPile{{"Q"}, true};
  KeyBinding removePile{{"R"}, true};
  KeyBinding deck{{"M"}, true};
  KeyBinding endTurn{{"RSHIFT"}, true};
  KeyBinding console{{"BQUOTE"}, true};

  KeyHandler keyDown = keyboardNavigation;
  std::optional<KeyRebinding> isConfiguring;
  int successfulKeypressCount = 0;  ///< Every use of the pointer sets it back to 0.

  /// Throws for an action that only controllers have.
  KeyBinding& operator[](KeyAction action);
};

Keyboard& keyboard();

// Operations of the record, which scripts call as `Keyboard:isKeyMapped("M")`.

/// Calls `handler` once for each action that the key is bound to.
void findAndCall(const Keyboard& keyboard, std::string_view key, KeyHandler handler);
bool isKeyMapped(const Keyboard& keyboard, std::string_view key);

/// The engine's callback for every key press.
void onKeyDown(std::string_view key);

void saveKeyboardSetting(KeyAction action);
void loadKeyboardSettings();

void describe(Fields<KeyBinding>& fields);
void describe(Fields<KeyRebinding>& fields);
void describe(Fields<Keyboard>& fields);

}  // namespace marrowick
