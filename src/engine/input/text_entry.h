// Asking the player for a line of text. While the entry lasts, letters go to it and trigger no
// action; the `ScreenHooks` hear of every edit, and of Enter and Esc.

#pragma once

#include <string>
#include <string_view>

namespace marrowick {

/// Starts with an empty text, or stops.
void rkStartTextEntry(bool start);

// The console's line while the console is open, and otherwise the entry's.
std::string rkGetEnteredText();
void rkSetEnteredText(std::string_view text);

}  // namespace marrowick
