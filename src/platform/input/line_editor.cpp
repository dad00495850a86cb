/*
 * Edits a UTF-8 string by whole characters. `cursor_` is a byte index from 0 to the size of the
 * text, and `previousCharacter` and `nextCharacter` step over all bytes of a character, so that a
 * move or deletion does not split one.
 */
#include "platform/input/line_editor.h"

#include <algorithm>

#include "platform/input/key_names.h"

namespace marrowick {
namespace {

bool continuesCharacter(unsigned char byte) {
  // Bytes after a character's first have the form 10xxxxxx: é is C3 A9, and A9 & C0 is 80.
  return (byte & 0xC0) == 0x80;
}

bool isControl(unsigned char byte) {
  return byte < ' ' || byte == 0x7F;
}

}  // namespace

std::string LineEditor::withCursor() const {
  return text_.substr(0, cursor_) + '_' + text_.substr(cursor_);
}

void LineEditor::setText(std::string_view text) {
  text_ = text;
  cursor_ = text_.size();
}

void LineEditor::insert(std::string_view text) {
  std::string printable(text);
  std::erase_if(printable, isControl);
  text_.insert(cursor_, printable);
  // By the filtered size, as dropped control bytes never reached the text.
  cursor_ += printable.size();
}

bool LineEditor::pressKey(std::string_view key) {
  if (key == keys::backspace) {
    // At the start of the text this is the cursor itself, and nothing is erased.
    const std::size_t start = previousCharacter();
    text_.erase(start, cursor_ - start);
    cursor_ = start;
  } else if (key == keys::del) {
    text_.erase(cursor_, nextCharacter() - cursor_);
  } else if (key == keys::left) {
    cursor_ = previousCharacter();
  } else if (key == keys::right) {
    cursor_ = nextCharacter();
  } else if (key == keys::home) {
    cursor_ = 0;
  } else if (key == keys::end) {
    cursor_ = text_.size();
  } else {
    return false;
  }
  return true;
}

std::size_t LineEditor::previousCharacter() const {
  std::size_t index = cursor_ == 0 ? 0 : cursor_ - 1;
  while (index > 0 && continuesCharacter(text_[index])) --index;
  return index;
}

std::size_t LineEditor::nextCharacter() const {
  std::size_t index = std::min(cursor_ + 1, text_.size());
  while (index < text_.size() && continuesCharacter(text_[index])) ++index;
  return index;
}

}  // namespace marrowick
