/*
 * Turns the console's line into a longer one by matching its last piece against a table's text
 * keys. A line that starts with '%' is matched against the keys of `Cards`; any other line is
 * walked through nested records from the globals. Both paths end in one prefix search, whose
 * result is put back behind the part already settled. A line that can't be completed comes back as
 * it was.
 */
#include "script/completion.h"

#include <algorithm>

#include <fmt/core.h>

#include "core/log.h"
#include "core/text.h"

namespace marrowick {
namespace {

/// "%get" or "%add", and the blank after it.
constexpr std::size_t commandLength = 5;

struct Completion {
  std::string text;
  bool isUnique = false;
};

Completion completeKey(const Table& table, std::string_view typed) {
  std::vector<std::string> candidates;
  for (const Value& key : table.keys()) {
    const auto* name = key.getIf<std::string>();
    if (name && name->starts_with(typed)) candidates.push_back(*name);
  }
  if (candidates.empty()) return {std::string(typed)};
  if (candidates.size() == 1) return {candidates.front(), true};

  // Once sorted, the first and last share only what all share: "fireball", "firelight" and
  // "firestorm" give "fire".
  std::ranges::sort(candidates);
  rkLog(fmt::format("Multiple matches for [{}]:", typed));
  for (const std::string& candidate : candidates) rkLog("    " + candidate);
  return {longestCommonPrefix(candidates.front(), candidates.back())};
}

std::string completeCommand(std::string_view line, const Table& globals) {
  const bool takesCard = line.starts_with("%get") || line.starts_with("%add");
  // A bare "%get " is left alone, so the whole card list isn't logged.
  if (!takesCard || line.size() <= commandLength) return std::string(line);
  const Value cards = globals.get("Cards");
  if (!cards.getIf<TablePtr>()) return std::string(line);
  return std::string(line.substr(0, commandLength)) +
         completeKey(*cards.asTable(), line.substr(commandLength)).text;
}

std::string completeName(std::string_view line, TablePtr table) {
  std::string path;
  if (contains(line, ".")) {
    for (const std::string& part : splitString(line, ".")) {
      const Value value = table->get(part);
      if (const auto* record = value.getIf<TablePtr>()) {
        table = *record;
        // For "a.b" with both records, this ends as "a.b.", and `b`'s keys are searched with an
        // empty prefix.
        path += part + ".";
      } else if (!value.isNil()) {
        rkLog(part, "is a", value.kindName());
      }
    }
  }
  // The path is one dot longer than a line that ends with a record's name.
  const auto [name, isUnique] =
      completeKey(*table, line.substr(std::min(path.size(), line.size())));
  // Equal lengths mean nothing was gained. The line is kept then, since `path` leaves out parts
  // that are no record.
  if (!isUnique) return path.size() + name.size() > line.size() ? path + name : std::string(line);

  const Value value = table->get(name);
  return path + name + (value.getIf<TablePtr>() ? "." : value.getIf<FunctionPtr>() ? "()" : "");
}

}  // namespace

std::string completeLine(std::string_view line, const TablePtr& globals) {
  if (line.empty()) return {};
  try {
    return line.starts_with('%') ? completeCommand(line, *globals) : completeName(line, globals);
  } catch (const ScriptError&) {
    return std::string(line);  // A script has kept a record that is gone.
  }
}

}  // namespace marrowick
