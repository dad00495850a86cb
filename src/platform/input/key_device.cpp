/*
 * Routes key presses and typed text to the console, the text entry or the game. A press arrives as
 * a key event and the letter it types as a separate text event, so the two go different ways: keys
 * through `pressKeyCode`, text through `type`. Once a frame `update` forgets the key that `handle`
 * noted, and turns SDL's text input on or off to match `isTyping`.
 */
#include "platform/input/key_device.h"

#include <SDL.h>

#include "platform/console/console.h"
#include "platform/input/key_names.h"

namespace marrowick {
namespace {

bool isArrow(std::string_view key) {
  return key == keys::up || key == keys::down || key == keys::left || key == keys::right;
}

}  // namespace

void KeyDevice::handle(const SDL_Event& event) {
  if (event.type == SDL_TEXTINPUT && !lastKeyWasAction_) type(event.text.text);
  if (event.type != SDL_KEYDOWN) return;

  // A key that is held moves and deletes again, but does not confirm or cancel twice.
  const std::string key = keyName(event.key.keysym.sym);
  const bool repeats = isArrow(key) || (isTyping() && !isEnterKey(key) && key != keys::escape);
  if (event.key.repeat && !repeats) return;
  // Taken before the press is passed on, because that press may itself open the console or an
  // entry.
  lastKeyWasAction_ = !isTyping();
  pressKeyCode(event.key.keysym.sym);
}

void KeyDevice::update() {
  lastKeyWasAction_ = false;
  if (isTyping() == static_cast<bool>(SDL_IsTextInputActive())) return;
  if (isTyping()) {
    SDL_StartTextInput();
  } else {
    SDL_StopTextInput();
  }
}

void KeyDevice::pressKeyCode(int code) {
  const std::string key = keyName(code);
  if (key.empty()) return;
  if (console_.isOpen()) {
    console_.pressKey(key);
  } else if (entry_ != Entry::off) {
    pressKeyInEntry(key);
  } else {
    onKeyDown(key);
  }
}

void KeyDevice::setTextEntry(bool active) {
  entry_ = active ? Entry::inText : Entry::off;
  if (active) line_.setText("");
}

void KeyDevice::placeOnScreenKeyboard(int /*mode*/, int x, int y, int width, int height) {
  SDL_Rect area{x, y, width, height};
  SDL_SetTextInputRect(&area);
}

std::string KeyDevice::enteredText() const {
  return console_.isOpen() ? console_.input().text() : line_.text();
}

void KeyDevice::setEnteredText(std::string_view text) {
  (console_.isOpen() ? console_.input() : line_).setText(text);
}

bool KeyDevice::isTyping() const {
  return console_.isOpen() || entry_ != Entry::off;
}

void KeyDevice::pressKeyInEntry(std::string_view key) {
  if (key == keys::up || key == keys::down) {
    // Up from the text or down on the buttons changes nothing here, yet the game still gets the
    // key.
    entry_ = key == keys::up ? Entry::inText : Entry::onButtons;
    onKeyDown(key);
  } else if (entry_ == Entry::onButtons && (isArrow(key) || isEnterKey(key))) {
    onKeyDown(key);
  } else if (key == keys::escape || isEnterKey(key)) {
    // Ended before the callback, so that this can start a new entry; `line_` keeps the text for
    // `enteredText`.
    entry_ = Entry::off;
    onTextEditEnd(isEnterKey(key));
  } else if (line_.pressKey(key)) {
    onTextEdit(line_.withCursor());
  }
}

void KeyDevice::type(std::string_view text) {
  if (console_.isOpen()) {
    console_.input().insert(text);
  } else if (entry_ != Entry::off) {
    line_.insert(text);
    onTextEdit(line_.withCursor());
  }
}

}  // namespace marrowick
