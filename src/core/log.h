// The game's one log. The last lines stay in a ring, for the console; every line and every error
// also goes to the installed `LogOutput`.

#pragma once

#include <concepts>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/ids.h"
#include "core/scripting/described.h"

namespace marrowick {

class Value;

enum class ErrorLevel {
  fault = 0,   ///< Shown, and breaks into the debugger when one is loaded.
  notice = 3,  ///< Only shown. An empty text clears the error line.
};

/// Where the log leaves the game: the log file, the console and the error line.
class LogOutput {
 public:
  virtual ~LogOutput() = default;
  virtual void writeLine(std::string_view line) = 0;
  virtual void showError(ErrorLevel level, std::string_view message) = 0;
};

struct Log {
  static constexpr std::size_t size = 200;

  std::vector<std::string> lines;
  std::size_t current = 0;  ///< The newest line, counted from 1; 0 before the first.
  bool wrapped = false;

  // The on-screen view of the ring.
  double offsetY = 0;
  bool visible = false;
  ActorId actorID;

  std::vector<std::string> oldestFirst() const;
};

void describe(Fields<Log>& fields);
void describe(Enumerators<ErrorLevel>& levels);

namespace detail {

void appendLogItem(std::string& line, std::string_view text);
void appendLogItem(std::string& line, std::int64_t number);
void appendLogItem(std::string& line, const Value& value);
void appendLogItem(std::string& line, double number);
void writeLogLine(std::string_view line);

template <class Item>
void appendAnyLogItem(std::string& line, const Item& item) {
  if constexpr (std::same_as<Item, bool>) {
    appendLogItem(line, std::string_view(item ? "true" : "false"));
  } else if constexpr (std::same_as<Item, ActorId>) {
    appendLogItem(line, std::int64_t{item.value});
  } else if constexpr (std::integral<Item>) {
    appendLogItem(line, static_cast<std::int64_t>(item));
  } else if constexpr (std::convertible_to<Item, std::string_view>) {
    appendLogItem(line, std::string_view(item));
  } else {
    appendLogItem(line, item);
  }
}

}  // namespace detail

/// Logs one line: each item followed by a space. The kind of message goes in front, as "ERROR:",
/// "WARNING:", "NOTICE:" or "INFO:".
template <class... Items>
void rkLog(const Items&... items) {
  constexpr std::size_t usualLength = 120;
  std::string line;
  line.reserve(usualLength);
  (detail::appendAnyLogItem(line, items), ...);
  detail::writeLogLine(line);
}

/// Writes to the log file and the console, and not to the ring.
void rnLog(std::string_view line);
void addLog(std::string_view line);

/// Shows a message on the error line.
void rnSetError(ErrorLevel level, std::string_view message);

/// Shows a fault in the game's data or in a mod.
void reportError(std::string_view message);

}  // namespace marrowick
