// The types that are copied to and from a single value.

#pragma once

#include <optional>
#include <utility>

#include "core/ids.h"
#include "core/scripting/record_type.h"

namespace marrowick {

/// Copies a T to and from one value: `static Value to(const T&)` and `static T from(const Value&)`.
template <class T>
struct Convert {};

template <>
struct Convert<Value> {
  static Value to(const Value& value) { return value; }
  static Value from(const Value& value) { return value; }
};

template <>
struct Convert<bool> {
  static Value to(bool flag) { return flag; }
  static bool from(const Value& value);  ///< Also takes nil, 0 and 1.
};

template <>
struct Convert<Flag> {
  static Value to(Flag flag) { return flag ? 1 : 0; }
  static Flag from(const Value& value) { return Convert<bool>::from(value); }
};

template <>
struct Convert<double> {
  static Value to(double number) { return number; }
  static double from(const Value& value) { return value.asNumber(); }
};

template <std::integral Integer>
struct Convert<Integer> {
  static Value to(Integer number) { return number; }
  static Integer from(const Value& value) {
    const std::int64_t number = value.asInteger();
    if (!std::in_range<Integer>(number)) value.refuse("an integer within range");
    return static_cast<Integer>(number);
  }
};

/// The whole numbers that a field or a parameter takes, ends included.
struct Range {
  std::int64_t min = 0;
  std::int64_t max = 0;
};

/// Throws the error for a number outside `range`, or for a value that is no whole number.
void requireInRange(const Value& value, Range range);

/// A parameter that scripts must give within these bounds: a call with a number outside them is
/// refused before the function runs, so that its arithmetic can rely on them. C++ passes an `int`.
template <int min, int max>
struct InRange {
  static constexpr bool isInteger = true;

  constexpr InRange() = default;
  constexpr InRange(int number) : value(number) {}
  constexpr operator int() const { return value; }

  int value = min;
};

template <int min, int max>
struct Convert<InRange<min, max>> {
  static Value to(InRange<min, max> number) { return number.value; }
  static InRange<min, max> from(const Value& value) {
    requireInRange(value, {min, max});
    return static_cast<int>(value.asInteger());
  }
};

template <>
struct Convert<std::string> {
  static Value to(const std::string& text) { return text; }
  static std::string from(const Value& value);  ///< Also takes a number.
};

template <>
struct Convert<std::string_view> {
  static Value to(std::string_view text) { return text; }
  static std::string_view from(const Value&) { throw ScriptError("it cannot be changed"); }
};

template <>
struct Convert<ActorId> {
  static Value to(ActorId actor) { return actor.value; }
  static ActorId from(const Value& value);  ///< Nil is no actor.
};

template <>
struct Convert<Index> {
  static Value to(Index index) { return index + 1; }
  static Index from(const Value& value);
};

template <>
struct Convert<std::optional<Index>> {
  static Value to(std::optional<Index> index) { return index ? *index + 1 : 0; }
  static std::optional<Index> from(const Value& value);
};

/// What `describe` fills in for an enum.
template <class Enum>
class Enumerators {
 public:
  void add(std::string name, Enum value) {
    names_.entries.emplace_back(std::move(name), static_cast<std::int64_t>(value));
  }

  /// Scripts and files see the names instead of the numbers.
  void asText() { names_.asText = true; }
  /// For an enum of two values, 0 and 1: scripts see false and true.
  void asFlag() { names_.asFlag = true; }

  static const EnumNames& names() {
    static const EnumNames described = [] {
      Enumerators enumerators;
      describe(enumerators);
      return enumerators.names_;
    }();
    return described;
  }

 private:
  EnumNames names_;
};

template <class Enum>
requires std::is_enum_v<Enum>
struct Convert<Enum> {
  static Value to(Enum value) {
    return Enumerators<Enum>::names().toValue(static_cast<std::int64_t>(value));
  }
  static Enum from(const Value& value) {
    return static_cast<Enum>(Enumerators<Enum>::names().fromValue(value));
  }
};

}  // namespace marrowick
