#include "engine/input/text_entry.h"

#include "core/installed.h"
#include "core/scripting/moddable.h"
#include "platform/input/key_device.h"

namespace marrowick {

void rkStartTextEntry(bool start) {
  MODDABLE(rkStartTextEntry, start);
  current<KeyDevice>().setTextEntry(start);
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
