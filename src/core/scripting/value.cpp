/*
 * Converts, prints and orders script values, and implements the table that stores its own entries.
 * The checked accessors share `require`, which hands a mismatch to `refuse`, and that builds its
 * message from `toString` or `kindName`. `PlainTable` uses values as map keys, so its lookups and
 * the order of its keys rest on `operator<=>`. Its `set` keeps nil out of the entries, so nil from
 * `get` can mean absence.
 */
#include "core/scripting/value.h"

#include <array>
#include <charconv>
#include <cmath>

#include <fmt/core.h>

namespace marrowick {
namespace {

// The reference points into `value` and is valid only as long as that content. `refuse` does not
// return, so the dereference never meets null.
template <class Kind>
const Kind& require(const Value& value, std::string_view wanted) {
  const Kind* content = value.getIf<Kind>();
  if (!content) value.refuse(wanted);
  return *content;
}

std::string realToString(double number) {
  // As "%.14g" would write it, but several times faster: the computer logs every card's rating.
  constexpr int digits = 14;
  // 14 digits with sign, point and an exponent such as "e-308" take 21 characters at most, so the
  // conversion cannot run out of room.
  std::array<char, 32> buffer;
  const auto written =
      std::to_chars(buffer.begin(), buffer.end(), number, std::chars_format::general, digits);
  std::string text(buffer.begin(), written.ptr);
  // Only digits and a sign would read back as an integer: 3.0 comes out as "3" and becomes "3.0".
  // "0.5", "1e+20" and "inf" contain other characters and stay.
  if (text.find_first_not_of("-0123456789") == std::string::npos) text += ".0";
  return text;
}

}  // namespace

std::int64_t Value::asInteger() const {
  constexpr double largestExact = 0x1p53;
  const double* real = getIf<double>();
  // 3.0 gives 3, while 3.5 falls through and is refused. NaN fails the first comparison and
  // infinity the last. Beyond 2^53 neighbouring integers share a double, so the real no longer
  // names one integer.
  if (real && *real == std::floor(*real) && std::abs(*real) <= largestExact) {
    return static_cast<std::int64_t>(*real);
  }
  return require<std::int64_t>(*this, "an integer");
}

double Value::asNumber() const {
  if (const auto* integer = getIf<std::int64_t>()) return static_cast<double>(*integer);
  const double real = require<double>(*this, "a number");
  if (!std::isfinite(real)) refuse("a finite number");
  return real;
}

const std::string& Value::asString() const {
  return require<std::string>(*this, "a string");
}

const TablePtr& Value::asTable() const {
  return require<TablePtr>(*this, "a table");
}

const FunctionPtr& Value::asFunction() const {
  return require<FunctionPtr>(*this, "a function");
}

std::string_view Value::kindName() const {
  // Follows the order of the alternatives in `content_`, where integers and reals are separate; a
  // change there must be repeated here.
  constexpr std::string_view names[] = {"nil",    "boolean", "number",  "number",
                                        "string", "table",   "function"};
  return names[content_.index()];
}

std::string Value::toString() const {
  if (const auto* flag = getIf<bool>()) return *flag ? "true" : "false";
  if (const auto* integer = getIf<std::int64_t>()) return std::to_string(*integer);
  if (const auto* real = getIf<double>()) return realToString(*real);
  if (const auto* text = getIf<std::string>()) return *text;
  if (const auto* table = getIf<TablePtr>()) {
    return fmt::format("table: {:#x}", (*table)->identity().address);
  }
  if (const auto* function = getIf<FunctionPtr>()) {
    return fmt::format("function: {:#x}", (*function)->identity());
  }
  return "nil";
}

void Value::refuse(std::string_view wanted) const {
  const std::string found = getIf<std::string>() ? '"' + toString() + '"'
                            : getIf<TablePtr>() || getIf<FunctionPtr>()
                                ? fmt::format("a {}", kindName())
                                : toString();
  throw ScriptError(fmt::format("expected {}, got {}", wanted, found));
}

std::weak_ordering Value::operator<=>(const Value& other) const {
  // Kinds are ordered before contents, so integer 1 and real 1.0 differ and are two separate keys
  // in a `PlainTable`.
  if (content_.index() != other.content_.index()) {
    return content_.index() <=> other.content_.index();
  }
  if (const auto* flag = getIf<bool>()) return *flag <=> *other.getIf<bool>();
  if (const auto* integer = getIf<std::int64_t>()) return *integer <=> other.asInteger();
  // `std::weak_order` gives NaN a fixed place, where `<=>` on doubles would leave it unordered and
  // break the map.
  if (const auto* real = getIf<double>()) return std::weak_order(*real, *other.getIf<double>());
  if (const auto* text = getIf<std::string>()) return *text <=> other.asString();
  if (const auto* table = getIf<TablePtr>()) {
    return (*table)->identity() <=> other.asTable()->identity();
  }
  if (const auto* function = getIf<FunctionPtr>()) {
    return (*function)->identity() <=> other.asFunction()->identity();
  }
  return std::weak_ordering::equivalent;
}

// With keys 1, 2 and 4 the answer is 2. Each step costs one `get`.
std::size_t Table::length() const {
  std::size_t count = 0;
  while (!get(count + 1).isNil()) ++count;
  return count;
}

Value PlainTable::get(const Value& key) const {
  const auto found = entries.find(key);
  return found == entries.end() ? Value() : found->second;
}

void PlainTable::set(const Value& key, const Value& value) {
  // Checked before the value, so a nil key is an error even when the call would only remove
  // something.
  if (key.isNil()) key.refuse("a key");
  if (value.isNil()) {
    entries.erase(key);
  } else {
    entries[key] = value;
  }
}

Values PlainTable::keys(Audience) const {
  Values all;
  all.reserve(entries.size());
  for (const auto& [key, value] : entries) all.push_back(key);
  return all;
}

}  // namespace marrowick
