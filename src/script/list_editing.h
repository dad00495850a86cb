// Moving the items of a list, whether the list is a script's or the game's. An item that lies
// inside one of the game's lists is shown by its position, and would turn into its neighbour as the
// items move; these functions move copies of such items instead.

#pragma once

#include "core/scripting/value.h"

namespace marrowick {

/// The items from 1 to the first gap, each independent of its position.
Values takeItems(const Table& list);

/// Writes `items` from position 1 on.
void putItems(Table& list, const Values& items);

// Positions count from 1.
void insertItem(Table& list, std::int64_t position, const Value& item);
/// Gives the item; nil, and no change, when there is none at `position`.
Value removeItem(Table& list, std::int64_t position);

}  // namespace marrowick
