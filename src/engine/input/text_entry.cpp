/*
 * Starts and stops the entry of text on the installed `KeyDevice`, and reads or replaces what it
 * holds.
 */
#include "engine/input/text_entry.h"

#include "core/installed.h"
#include "core/scripting/moddable.h"
#include "engine/engine.h"
#include "engine/input/focus.h"
#include "platform/input/key_device.h"

namespace marrowick {

void rkStartTextEntry(bool start) {
  MODDABLE(rkStartTextEntry, start);
  rnStartTextEntry(start);
  // The on-screen keyboard is placed only after the entry has started. A stop ends with the call
  // above, whatever the input type.
  if (start && engine().inputType != keyboardInputType) {
    // A single line, with the floating keyboard's one fixed placing.
    constexpr int singleLine = 0;
    rnShowDeckTextInput(singleLine, 10, 1260, 100, 160);
  }
}

std::string rkGetEnteredText() {
  MODDABLE(rkGetEnteredText);
  return current<KeyDevice>().enteredText();
}

void rkSetEnteredText(std::string_view text) {
  MODDABLE(rkSetEnteredText, text);
  current<KeyDevice>().setEnteredText(text);
}

}  // namespace marrowick
