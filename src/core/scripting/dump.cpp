/*
 * Logs a table and, depth first, the tables nested in it, one line for each entry. `dumpTable`
 * sets up the visited tables and `logEntries` calls itself for nested ones. A list given by the
 * caller is both read and extended, so that successive dumps can share it.
 */
#include "core/scripting/dump.h"

#include <set>

#include "core/log.h"
#include "core/scripting/moddable.h"

namespace marrowick {
namespace {

constexpr int maxDepth = 200;
constexpr int maxIndent = 50;

class Dump {
 public:
  explicit Dump(TablePtr visitedList) : visitedList_(std::move(visitedList)) {
    if (!visitedList_) return;
    for (const Value& key : visitedList_->keys()) visited_.insert(visitedList_->get(key));
  }

  void logEntries(const TablePtr& table, int depth) {
    // This also ends cycles: a table met again gets its label but no entries.
    if (!visited_.insert(table).second) return;
    if (visitedList_) visitedList_->set(visitedList_->length() + 1, table);
    // Entries at depth 200 are still logged; a table at 201 only counts as visited.
    if (depth > maxDepth) return;

    const std::string indent(std::min(depth, maxIndent), ' ');
    for (const Value& key : table->keys()) {
      const std::string label = indent + (key.getIf<TablePtr>() ? "table" : key.toString()) + ":";
      const Value value = table->get(key);
      if (const auto* nested = value.getIf<TablePtr>()) {
        rkLog(label);
        logEntries(*nested, depth + 1);
      } else {
        rkLog(label, value);
      }
    }
  }

 private:
  TablePtr visitedList_;
  // The tables themselves: the identity of a computed one would be reused once it is let go.
  std::set<Value> visited_;
};

}  // namespace

void dumpTable(const Value& table, std::optional<int> depth, const Value& visited) {
  MODDABLE(dumpTable, table, depth, visited);
  if (!table.getIf<TablePtr>()) return rkLog("----------- NOT A TABLE!     -------------");

  // A negative depth would become a huge length for the indent, so it counts as 0.
  const int level = std::max(depth.value_or(0), 0);
  Dump dump(visited.isNil() ? nullptr : visited.asTable());
  if (level == 0) rkLog("----------- dump table start -------------");
  dump.logEntries(table.asTable(), level);
  if (level == 0) rkLog("----------- dump table end   -------------");
}

}  // namespace marrowick
