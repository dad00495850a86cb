// Tables that may refer to each other in circles, and are freed all the same. They belong to one
// pool, which lives for as long as any of them is held from outside it.

#pragma once

#include "core/scripting/value.h"

namespace marrowick {

/// An empty table in the pool of `neighbour`, or in a new pool if that has none.
TablePtr makePooledTable(const Table* neighbour = nullptr);

}  // namespace marrowick
