// Asking the player for a line of text. While the entry lasts, letters go to it and trigger no
// action; the `ScreenHooks` hear of every edit, and of Enter and Esc.

#pragma once

#include <string>
#include <string_view>

#include "engine/forward.h"
#include "platform/input/key_device.h"

namespace marrowick {

FORWARD(rnStartTextEntry, KeyDevice::setTextEntry);
FORWARD(rnShowDeckTextInput, KeyDevice::placeOnScreenKeyboard);

/// Starts with an empty text, or stops. A start without the keyboard also shows the on-screen one.
void rkStartTextEntry(bool start);

// The console's line while the console is open, and otherwise the entry's.
std::string rkGetEnteredText();
void rkSetEnteredText(std::string_view text);

}  // namespace marrowick
