// The developer's console: the last lines of the log, above a line to type in. While it is open it
// takes all the keys.

#pragma once

#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/graphics/overlays.h"
#include "platform/input/line_editor.h"

namespace marrowick {

class Console {
 public:
  bool isOpen() const { return open_; }
  void open() { open_ = true; }
  void close() { open_ = false; }

  /// Nothing while it is closed.
  std::optional<ConsoleView> view() const;

  void add(std::string_view text);

  LineEditor& input() { return input_; }

  /// Moves the console down from its usual place, in logical pixels.
  void setOffsetY(double offset) { offsetY_ = offset; }

  /// Enter submits the line, Tab completes it, Esc closes the console, the up and down arrows bring
  /// back earlier lines, and the page keys scroll.
  void pressKey(std::string_view key);

  std::function<void(const std::string& line)> onLine;
  std::function<void()> onAutocomplete;
  /// Is told of all that is added, which the lines that were typed are not.
  std::function<void(std::string_view line)> onOutput;

 private:
  void keep(std::string_view text);
  void submit();
  void recall(std::size_t index);

  bool open_ = false;
  std::deque<std::string> lines_;
  std::size_t scrolledBack_ = 0;
  LineEditor input_;
  std::vector<std::string> history_;
  std::size_t recalled_ = 0;
  double offsetY_ = 0;
};

}  // namespace marrowick
