// One line of UTF-8 text with a cursor, as it is being typed.

#pragma once

#include <string>
#include <string_view>

namespace marrowick {

class LineEditor {
 public:
  const std::string& text() const { return text_; }
  /// The text with "_" where the cursor is.
  std::string withCursor() const;

  /// Leaves the cursor at the end.
  void setText(std::string_view text);
  /// At the cursor. Control characters are left out.
  void insert(std::string_view text);
  /// Answers whether the key is one that deletes or moves the cursor.
  bool pressKey(std::string_view key);

 private:
  std::size_t previousCharacter() const;
  std::size_t nextCharacter() const;

  std::string text_;
  std::size_t cursor_ = 0;
};

}  // namespace marrowick
