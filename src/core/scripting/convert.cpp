/*
 * Reads script values into C++ types that accept more, or less, than a plain cast would, and
 * refuses the rest with an error.
 */
#include "core/scripting/convert.h"

#include <fmt/core.h>

namespace marrowick {

bool Convert<bool>::from(const Value& value) {
  if (const bool* flag = value.getIf<bool>()) return *flag;
  if (value.isNil() || value == Value(0)) return false;
  if (value != Value(1)) value.refuse("a boolean");
  return true;
}

void requireInRange(const Value& value, Range range) {
  const std::int64_t number = value.asInteger();
  if (number < range.min || number > range.max) {
    value.refuse(fmt::format("an integer from {} to {}", range.min, range.max));
  }
}

std::string Convert<std::string>::from(const Value& value) {
  // Numbers are tested for first, since `asString` is meant for text.
  return value.kindName() == "number" ? value.toString() : value.asString();
}

ActorId Convert<ActorId>::from(const Value& value) {
  return {value.isNil() ? 0 : Convert<int>::from(value)};
}

Index Convert<Index>::from(const Value& value) {
  const int ordinal = Convert<int>::from(value);
  if (ordinal < 1) value.refuse("an index from 1");
  // Scripts count from 1, so 1 becomes 0, and 0 is refused above.
  return ordinal - 1;
}

std::optional<Index> Convert<std::optional<Index>>::from(const Value& value) {
  // Nil and 0 mean no index and must be caught here, as `Convert<Index>` would refuse 0.
  if (value.isNil() || value.asInteger() == 0) return std::nullopt;
  return Convert<Index>::from(value);
}

}  // namespace marrowick
