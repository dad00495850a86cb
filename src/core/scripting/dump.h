#pragma once

#include <optional>

#include "core/scripting/value.h"

namespace marrowick {

/// Logs a table and every table below it, each of them once. A `depth` of 200 gives the first level
/// only. `visited` is a list of tables to leave out; those that are dumped are added to it.
/// For a record of the game: `dumpTable(Lent(record).value())`.
void dumpTable(const Value& table, std::optional<int> depth = {}, const Value& visited = {});

}  // namespace marrowick
