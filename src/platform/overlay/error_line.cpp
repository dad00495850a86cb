/*
 * Keeps the newest distinct messages within the level; an empty message clears the list before the
 * level is looked at.
 */
#include "platform/overlay/error_line.h"

#include "core/lists.h"

namespace marrowick {

void ErrorLine::show(ErrorLevel level, std::string_view message) {
  if (message.empty()) return clear();
  if (static_cast<int>(level) > level_ || holds(messages_, message)) return;
  if (messages_.size() == maxMessages) messages_.erase(messages_.begin());
  messages_.emplace_back(message);
}

}  // namespace marrowick
