// The keyboard. Its keys go to the console while that is open, else to the text entry while one
// lasts, else to the game.
//
// A text entry keeps all keys to itself but the arrows. The down arrow leaves the text for the
// buttons beneath it, which then get the arrows and Enter; the up arrow returns.

#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "platform/input/line_editor.h"

union SDL_Event;

namespace marrowick {

class Console;

class KeyDevice {
 public:
  explicit KeyDevice(Console& console) : console_(console) {}

  void handle(const SDL_Event& event);
  /// Once a frame: has the system send text, or show its own keyboard, only while it is wanted.
  void update();

  void pressKeyCode(int code);

  /// Starts with an empty text. Stopping keeps the text.
  void setTextEntry(bool active);
  /// Where a platform's own on-screen keyboard, which text entry brings up, leaves room for the
  /// text. `mode` 0 asks for a single line, which is all that the system's keyboards offer.
  void placeOnScreenKeyboard(int mode, int x, int y, int width, int height);
  // The console's line while the console is open, and otherwise the entry's.
  std::string enteredText() const;
  void setEnteredText(std::string_view text);

  std::function<void(std::string_view key)> onKeyDown;
  std::function<void(std::string_view textWithCursor)> onTextEdit;
  std::function<void(bool accepted)> onTextEditEnd;

 private:
  enum class Entry { off, inText, onButtons };

  bool isTyping() const;
  void pressKeyInEntry(std::string_view key);
  void type(std::string_view text);

  Console& console_;
  Entry entry_ = Entry::off;
  LineEditor line_;
  /// The key that opens the console or an entry must not also type its letter there.
  bool lastKeyWasAction_ = false;
};

}  // namespace marrowick
