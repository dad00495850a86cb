// A value as a script or a saved file sees it. The game's own code works on typed records; it meets
// `Value` only where one of them crosses into a mod, the console or a file.

#pragma once

#include <compare>
#include <concepts>
#include <cstdint>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace marrowick {

/// A script did something it cannot do, or a file holds something that does not fit.
class ScriptError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/// Raised by a script's own code, which its message names by the line: an operation that it passes
/// through leaves it as it is.
class ScriptFault : public ScriptError {
 public:
  using ScriptError::ScriptError;
};

class Table;
class NativeTable;
class Function;
using TablePtr = std::shared_ptr<Table>;
using FunctionPtr = std::shared_ptr<Function>;

class Value {
 public:
  Value() = default;
  template <std::same_as<bool> Bool>
  Value(Bool flag) : content_(flag) {}
  template <std::integral Integer>
  Value(Integer number) requires(!std::same_as<Integer, bool>)
      : content_(static_cast<std::int64_t>(number)) {}
  Value(double number) : content_(number) {}
  Value(std::string text) : content_(std::move(text)) {}
  Value(std::string_view text) : content_(std::string(text)) {}
  Value(const char* text) : content_(std::string(text)) {}
  template <std::derived_from<Table> Kind>
  Value(std::shared_ptr<Kind> table) {
    if (table) content_ = TablePtr(std::move(table));
  }
  template <std::derived_from<Function> Kind>
  Value(std::shared_ptr<Kind> function) {
    if (function) content_ = FunctionPtr(std::move(function));
  }

  bool isNil() const { return content_.index() == 0; }

  /// Null unless the value is a `bool`, `std::int64_t`, `double`, `std::string`, `TablePtr` or
  /// `FunctionPtr`, as asked.
  template <class Kind>
  const Kind* getIf() const {
    return std::get_if<Kind>(&content_);
  }

  // These throw a `ScriptError` for a value of another kind.
  std::int64_t asInteger() const;
  double asNumber() const;
  const std::string& asString() const;
  const TablePtr& asTable() const;
  const FunctionPtr& asFunction() const;

  /// "nil", "boolean", "number", "string", "table" or "function".
  std::string_view kindName() const;

  /// Reals keep their decimal point; tables and functions give their identity.
  std::string toString() const;

  /// Throws the error for finding this value where `wanted` belongs.
  [[noreturn]] void refuse(std::string_view wanted) const;

  /// Tables and functions compare by identity.
  std::weak_ordering operator<=>(const Value& other) const;
  bool operator==(const Value& other) const { return (*this <=> other) == 0; }

 private:
  std::variant<std::monostate, bool, std::int64_t, double, std::string, TablePtr, FunctionPtr>
      content_;
};

/// As the last parameter or the result of an operation: any number of values.
using Values = std::vector<Value>;

/// What a script has added to a record, beside the record's own fields.
using Extras = std::map<std::string, Value, std::less<>>;

/// Files see less of a record than scripts do.
enum class Audience { script, file };

/// A record, list or map, whether it lives in the game, in a script or in a loaded file.
/// Everything but `identity` throws a `ScriptError` once the thing behind it is gone.
class Table {
 public:
  /// Equal for two tables that show the same thing.
  struct Identity {
    std::uintptr_t address = 0;
    std::uintptr_t kind = 0;  ///< Tells a record from its first field.
    auto operator<=>(const Identity&) const = default;
  };

  virtual ~Table() = default;

  /// Nil for a key that is not there.
  virtual Value get(const Value& key) const = 0;
  /// Nil removes the entry.
  virtual void set(const Value& key, const Value& value) = 0;
  /// The keys that hold a value.
  virtual Values keys(Audience audience = Audience::script) const = 0;
  /// The number of items from key 1 up to the first gap.
  virtual std::size_t length() const;
  virtual Identity identity() const { return {reinterpret_cast<std::uintptr_t>(this)}; }
  /// Null unless the table shows an object of the game: every read of a proxy asks.
  virtual const NativeTable* native() const { return nullptr; }
};

/// A table that holds its entries itself.
class PlainTable final : public Table {
 public:
  std::map<Value, Value> entries;

  Value get(const Value& key) const override;
  void set(const Value& key, const Value& value) override;
  Values keys(Audience audience = Audience::script) const override;
};

class Function {
 public:
  virtual ~Function() = default;

  /// Throws a `ScriptError` when the arguments do not fit or the script fails.
  virtual Values call(const Values& arguments) const = 0;
  /// Equal for two objects that stand for the same function.
  virtual std::uintptr_t identity() const { return reinterpret_cast<std::uintptr_t>(this); }
  /// Where a script defined it, as "name:line"; empty for a function of the game.
  virtual std::string origin() const { return {}; }
};

}  // namespace marrowick
