#include "core/scripting/convert.h"

namespace marrowick {

bool Convert<bool>::from(const Value& value) {
  if (const bool* flag = value.getIf<bool>()) return *flag;
  if (value.isNil() || value == Value(0)) return false;
  if (value != Value(1)) value.refuse("a boolean");
  return true;
}

std::string Convert<std::string>::from(const Value& value) {
  return value.kindName() == "number" ? value.toString() : value.asString();
}

ActorId Convert<ActorId>::from(const Value& value) {
  return {value.isNil() ? 0 : Convert<int>::from(value)};
}

Index Convert<Index>::from(const Value& value) {
  const int ordinal = Convert<int>::from(value);
  if (ordinal < 1) value.refuse("an index from 1");
  return ordinal - 1;
}

std::optional<Index> Convert<std::optional<Index>>::from(const Value& value) {
  if (value.isNil() || value.asInteger() == 0) return std::nullopt;
  return Convert<Index>::from(value);
}

}  // namespace marrowick
