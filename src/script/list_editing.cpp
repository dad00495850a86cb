/*
 * Rearranges lists by taking their items out into a vector, changing the order there and writing
 * the vector back from position 1. The list itself first grows or shrinks by one at its end.
 */
#include "script/list_editing.h"

#include <algorithm>

#include "core/scripting/script_type.h"

namespace marrowick {
namespace {

Value detach(const Value& item) {
  const auto* table = item.getIf<TablePtr>();
  const auto* native = table ? dynamic_cast<const NativeTable*>(table->get()) : nullptr;
  // An item whose place is shared does not depend on its position, so it is handed on without a
  // copy.
  if (!native || native->place().isShared()) return item;
  return native->type().view(Place::sharing(native->type().copy(native->place().read().get())));
}

}  // namespace

Values takeItems(const Table& list) {
  const bool holdsInPlace = dynamic_cast<const NativeTable*>(&list) != nullptr;
  Values items(list.length());
  for (std::size_t index = 0; index < items.size(); ++index) {
    items[index] = holdsInPlace ? detach(list.get(index + 1)) : list.get(index + 1);
  }
  return items;
}

void putItems(Table& list, const Values& items) {
  for (std::size_t index = 0; index < items.size(); ++index) list.set(index + 1, items[index]);
}

void insertItem(Table& list, std::int64_t position, const Value& item) {
  const auto end = static_cast<std::int64_t>(list.length()) + 1;
  if (position < 1 || position > end) throw ScriptError("position out of bounds");

  // Appended first, so that an item that does not fit is refused before anything has moved.
  list.set(end, item);
  if (position == end || item.isNil()) return;
  Values items = takeItems(list);
  // The rotation reaches as far as `end`, so a list that did not grow to that length is left
  // alone.
  if (std::ssize(items) < end) return;
  // With a, b, c, x and position 2, `end` is 4: x moves to the front of b, c, x and the list
  // becomes a, x, b, c.
  std::rotate(items.begin() + position - 1, items.begin() + end - 1, items.begin() + end);
  putItems(list, items);
}

Value removeItem(Table& list, std::int64_t position) {
  Values items = takeItems(list);
  // An empty list ends here for every position, so the shortening below has a last item to clear.
  if (position < 1 || position > std::ssize(items)) return {};

  // Shortened first, so that a list of fixed size refuses before anything has moved.
  list.set(items.size(), {});
  Value removed = items[position - 1];
  items.erase(items.begin() + position - 1);
  putItems(list, items);
  return removed;
}

}  // namespace marrowick
