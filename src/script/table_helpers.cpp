// The list and table helpers that only scripts call. They work on a script's tables and on the
// game's records alike.

#include "core/random.h"
#include "core/scripting/moddable.h"
#include "script/list_editing.h"

namespace marrowick {
namespace {

bool isNumber(const Value& value) {
  return value.kindName() == "number";
}

/// Wide enough for every integer, and unlike `asNumber` it lets `math.huge` through.
long double widen(const Value& number) {
  if (const auto* real = number.getIf<double>()) return *real;
  return number.asInteger();
}

/// As `==` in a script, where 1 is 1.0.
bool isEqual(const Value& a, const Value& b) {
  return isNumber(a) && isNumber(b) ? widen(a) == widen(b) : a == b;
}

bool isTrue(const Value& value) {
  return !value.isNil() && value != Value(false);
}

bool passes(const Function& test, const Values& arguments) {
  const Values answers = test.call(arguments);
  return !answers.empty() && isTrue(answers.front());
}

std::size_t arrayLength(const Value& list) {
  MODDABLE(arrayLength, list);
  return list.asTable()->length();
}

bool tableIsEmpty(const Value& table) {
  MODDABLE(tableIsEmpty, table);
  return table.asTable()->keys().empty();
}

bool isFunction(const Value& value) {
  MODDABLE(isFunction, value);
  return value.getIf<FunctionPtr>() != nullptr;
}

bool isTable(const Value& value) {
  MODDABLE(isTable, value);
  return value.getIf<TablePtr>() != nullptr;
}

bool arrayHasValue(const Value& table, const Value& value) {
  MODDABLE(arrayHasValue, table, value);
  const Table& entries = *table.asTable();
  return std::ranges::any_of(entries.keys(),
                             [&](const Value& key) { return isEqual(entries.get(key), value); });
}

std::size_t arrayGetKeyForValue(const Value& list, const Value& value) {
  MODDABLE(arrayGetKeyForValue, list, value);
  if (list.isNil() || value.isNil()) return 0;
  const Table& items = *list.asTable();
  for (std::size_t position = 1, last = items.length(); position <= last; ++position) {
    if (isEqual(items.get(position), value)) return position;
  }
  return 0;
}

bool arrayRemoveValue(const Value& list, const Value& value) {
  MODDABLE(arrayRemoveValue, list, value);
  const std::size_t position = arrayGetKeyForValue(list, value);
  if (position > 0) removeItem(*list.asTable(), position);
  return position > 0;
}

Values findFirst(const Value& list, const Value& test) {
  MODDABLE(findFirst, list, test);
  const Table& items = *list.asTable();
  for (std::size_t position = 1, last = items.length(); position <= last; ++position) {
    Values entry{position, items.get(position)};
    if (passes(*test.asFunction(), entry)) return entry;
  }
  return {0, Value()};
}

int countMatching(const Value& list, const Value& test) {
  MODDABLE(countMatching, list, test);
  const Table& items = *list.asTable();
  int count = 0;
  for (std::size_t position = 1, last = items.length(); position <= last; ++position) {
    if (passes(*test.asFunction(), {position, items.get(position)})) ++count;
  }
  return count;
}

Value tablePopFirst(const Value& list) {
  MODDABLE(tablePopFirst, list);
  return removeItem(*list.asTable(), 1);
}

void tableRemoveValues(const Value& table, const Value& value) {
  MODDABLE(tableRemoveValues, table, value);
  Table& entries = *table.asTable();
  for (const Value& key : entries.keys()) {
    if (isEqual(entries.get(key), value)) entries.set(key, {});
  }
}

Value maxOf(const Value& a, const Value& b) {
  MODDABLE(maxOf, a, b);
  if (a.getIf<std::string>()) return a.asString() > b.asString() ? a : b;
  if (!isNumber(a) || !isNumber(b)) (isNumber(a) ? b : a).refuse("a number");
  return widen(a) > widen(b) ? a : b;
}

std::string bool2string(const Value& value) {
  MODDABLE(bool2string, value);
  return isTrue(value) ? "true" : "false";
}

std::optional<std::size_t> findLast(const std::string& text, const std::string& needle,
                                    std::optional<std::int64_t> upto) {
  MODDABLE(findLast, text, needle, upto);
  if (upto && *upto < 1) return std::nullopt;
  const std::size_t start = text.rfind(needle, upto ? *upto - 1 : std::string::npos);
  if (start == std::string::npos) return std::nullopt;
  return start + 1;
}

Value shuffleList(const Value& list) {
  MODDABLE_AS("shuffle", shuffleList, list);
  Values items = takeItems(*list.asTable());
  shuffle(items);
  putItems(*list.asTable(), items);
  return list;
}

Values selectAtRandom(const Value& list, const Value& test) {
  MODDABLE_AS("singlePassRandomArraySelect", selectAtRandom, list, test);
  // Not `takeItems`: nothing moves, and the caller may want to change the chosen item in place.
  Values items(list.asTable()->length());
  for (std::size_t index = 0; index < items.size(); ++index) {
    items[index] = list.asTable()->get(index + 1);
  }
  const std::optional<Index> chosen = singlePassRandomArraySelect(
      items, [&](const Value& item) { return passes(*test.asFunction(), {item}); });
  return chosen ? Values{*chosen + 1, items[*chosen]} : Values{0, Value()};
}

}  // namespace
}  // namespace marrowick
