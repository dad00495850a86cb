#include "core/log.h"

#include <algorithm>

#include "core/debugger.h"
#include "core/installed.h"
#include "core/scripting/fields.h"
#include "core/scripting/moddable.h"

namespace marrowick {
namespace {

/// Longer than any line of the game's own. A script's text beyond it would only fill the ring and
/// the log file, which its memory cap does not cover.
constexpr std::size_t longestLine = 64 * 1024;

void record(std::string_view line) {
  std::string cut;
  if (line.size() > longestLine) [[unlikely]] {
    cut = std::string(line.substr(0, longestLine)) + "[...]";
    line = cut;
  }
  rnLog(line);
  // The window opens, with its settings and its icon, before there is a log.
  if (currentIfAny<Log>()) addLog(line);
}

void logValues(const Values& items) {
  MODDABLE_AS("rkLog", logValues, items);
  std::string line;
  for (const Value& item : items) detail::appendLogItem(line, item);
  record(line);
}

}  // namespace

EXPOSE(Log, current<Log>());

std::vector<std::string> Log::oldestFirst() const {
  std::vector<std::string> ordered = lines;
  std::ranges::rotate(ordered, ordered.begin() + std::min(current, ordered.size()));
  return ordered;
}

void describe(Fields<Log>& fields) {
  fields.addReadOnly("current", &Log::current);
  fields.addReadOnly("lines", &Log::lines);
  fields.addReadOnly("wrapped", &Log::wrapped);
  fields.addComputed("size", [](const Log&) { return Log::size; });
  fields.add("offsetY", &Log::offsetY);
  fields.add("visible", &Log::visible);
  fields.add("actorID", &Log::actorID);
}

void describe(Enumerators<ErrorLevel>& levels) {
  levels.add("fault", ErrorLevel::fault);
  levels.add("notice", ErrorLevel::notice);
}

void detail::appendLogItem(std::string& line, std::string_view text) {
  line.append(text).push_back(' ');
}

void detail::appendLogItem(std::string& line, std::int64_t number) {
  line.append(std::to_string(number)).push_back(' ');
}

void detail::appendLogItem(std::string& line, double number) {
  appendLogItem(line, Value(number));
}

void detail::appendLogItem(std::string& line, const Value& value) {
  line.append(value.isNil() ? "[nil]" : value.toString()).push_back(' ');
}

void detail::writeLogLine(std::string_view line) {
  // A mod that has replaced `rkLog` gets the game's lines as one item each.
  if (operationOf<"rkLog", &logValues>.isReplaced() && !line.empty()) [[unlikely]] {
    line.remove_suffix(1);
    logValues({line});
  } else {
    record(line);
  }
}

void rnLog(std::string_view line) {
  MODDABLE(rnLog, line);
  if (auto* output = currentIfAny<LogOutput>()) output->writeLine(line);
}

void addLog(std::string_view line) {
  MODDABLE(addLog, line);
  Log& log = current<Log>();
  if (log.current == Log::size) {
    log.current = 0;
    log.wrapped = true;
  }
  if (log.lines.size() < Log::size) log.lines.emplace_back();
  log.lines[log.current++] = line;
}

void rnSetError(ErrorLevel level, std::string_view message) {
  MODDABLE(rnSetError, level, message);
  if (auto* output = currentIfAny<LogOutput>()) output->showError(level, message);
  if (auto* debugger = currentIfAny<Debugger>(); debugger && level == ErrorLevel::fault) {
    debugger->breakRequested = true;
    triggerDebug();
  }
}

void reportError(std::string_view message) {
  MODDABLE(reportError, message);
  rnSetError(ErrorLevel::fault, message);
}

}  // namespace marrowick
