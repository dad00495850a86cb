// The errors that are shown at the top of the window, until they are cleared.

#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/log.h"

namespace marrowick {

class ErrorLine {
 public:
  static constexpr std::size_t maxMessages = 5;

  /// Oldest first.
  const std::vector<std::string>& messages() const { return messages_; }

  /// A message that is there already is not shown twice. An empty one clears them all.
  void show(ErrorLevel level, std::string_view message);
  void clear() { messages_.clear(); }

  /// Messages of a higher level than this are not shown.
  void setLevel(int level) { level_ = level; }

 private:
  std::vector<std::string> messages_;
  int level_ = static_cast<int>(ErrorLevel::notice);
};

}  // namespace marrowick
