/*
 * Keeps a bounded list of lines and turns keys into typing, scrolling, history and submission.
 * Output given to add and lines typed both end in keep, but only the former goes on to onOutput.
 */
#include "platform/console/console.h"

#include <algorithm>
#include <utility>

#include "core/text.h"
#include "platform/input/key_names.h"

namespace marrowick {
namespace {

constexpr std::size_t maxLines = 1000;
constexpr std::size_t linesPerPage = 10;
constexpr const char* prompt = "> ";

}  // namespace

std::optional<ConsoleView> Console::view() const {
  if (!open_) return std::nullopt;
  return ConsoleView{
      {lines_.begin(), lines_.end() - scrolledBack_}, prompt + input_.withCursor(), offsetY_};
}

void Console::add(std::string_view text) {
  keep(text);
  if (onOutput) onOutput(text);
}

void Console::pressKey(std::string_view key) {
  if (key == keys::escape) {
    close();
  } else if (isEnterKey(key)) {
    submit();
  } else if (key == keys::tab) {
    onAutocomplete();
  } else if (key == keys::up) {
    if (recalled_ > 0) recall(recalled_ - 1);
  } else if (key == keys::down) {
    if (recalled_ < history_.size()) recall(recalled_ + 1);
  } else if (key == keys::pageUp) {
    // The offset stays below the number of lines, which never falls, so view can count back from
    // the end. With 25 lines it goes to 10, then 20, and stops.
    if (scrolledBack_ + linesPerPage < lines_.size()) scrolledBack_ += linesPerPage;
  } else if (key == keys::pageDown) {
    scrolledBack_ -= std::min(scrolledBack_, linesPerPage);
  } else {
    input_.pressKey(key);
  }
}

void Console::keep(std::string_view text) {
  for (std::string& line : splitString(text, "\n")) {
    if (lines_.size() == maxLines) lines_.pop_front();
    lines_.push_back(std::move(line));
  }
}

void Console::submit() {
  // A copy, because recall empties the input before onLine gets the line.
  const std::string line = input_.text();
  if (line.empty()) return;
  if (history_.empty() || history_.back() != line) history_.push_back(line);
  recall(history_.size());
  scrolledBack_ = 0;
  keep(prompt + line);
  // Comes last, so that whatever the handler adds appears below the echoed line.
  onLine(line);
}

void Console::recall(std::size_t index) {
  // An index equal to the history's size stands for the empty line after the newest entry.
  recalled_ = index;
  input_.setText(index < history_.size() ? history_[index] : "");
}

}  // namespace marrowick
