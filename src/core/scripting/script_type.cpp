/*
 * Carries out the conversions between objects and values that need no knowledge of the C++ type,
 * by way of the function pointers in `Lifetime`. Showing a record wraps its place in a
 * `TableView`, which hands reads and writes back to the record's type. Taking a table makes a
 * fresh object first, copied from an original that `locate` finds or filled entry by entry, and
 * then moves it onto the target.
 */
#include "core/scripting/script_type.h"

#include <cxxabi.h>
#include <fmt/core.h>

namespace marrowick {
namespace {

/// Deeper than any record of the game: a table that goes on beyond this contains itself.
constexpr int maxDepth = 32;

class TableView final : public NativeTable {
 public:
  TableView(const TableType& type, Place place) : NativeTable(type, std::move(place)) {}

  Value get(const Value& key) const override { return tableType().get(place(), key); }

  void set(const Value& key, const Value& value) override {
    Reading reading;
    try {
      // Each write by a script starts a `Reading` of its own. The pin from `write()` lasts until
      // the call ends, so a shared record cannot die halfway.
      tableType().set(place().write().get(), key, value, reading);
    } catch (const ScriptError& error) {
      throw ScriptError(fmt::format("{}: {}", key.toString(), error.what()));
    }
  }

  Values keys(Audience audience) const override { return tableType().keys(place(), audience); }

  std::size_t length() const override {
    const std::optional<std::size_t> known = tableType().length(place().read().get());
    return known ? *known : Table::length();
  }

 private:
  // The cast holds because the constructor accepts nothing but a `TableType`.
  const TableType& tableType() const { return static_cast<const TableType&>(type()); }
};

}  // namespace

std::string readableTypeName(const std::type_info& type) {
  int status = 0;
  // The demangler allocates its result with `malloc`, hence `std::free`. If it fails, the raw name
  // is used.
  const std::unique_ptr<char, decltype(&std::free)> demangled(
      abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), &std::free);
  std::string name = status == 0 ? demangled.get() : type.name();
  for (const std::string_view scope : {"marrowick::", "detail::", "(anonymous namespace)::"}) {
    // Scopes are removed wherever they occur, also within template arguments:
    // `marrowick::detail::Form` becomes `Form`.
    for (std::size_t at; (at = name.find(scope)) != std::string::npos;)
      name.erase(at, scope.size());
  }
  if (name.starts_with("std::function<")) return "function";
  if (name == "OptionalText") return "text?";
  if (name == "std::optional<Index>") return "Index?";
  return name;
}

Value takeFirst(std::span<const Value>& values) {
  if (values.empty()) return {};
  Value first = values.front();
  values = values.subspan(1);
  return first;
}

void ScriptType::spread(const Place& place, Values& values) const {
  values.push_back(view(place));
}

void ScriptType::gather(void* target, std::span<const Value>& values, Reading& reading) const {
  assign(target, takeFirst(values), reading);
}

Place::Pin ScriptType::create() const {
  if (!lifetime_.create) throw ScriptError("only the game can make such a record");
  return lifetime_.create();
}

Place::Pin ScriptType::copy(const void* object) const {
  if (!lifetime_.copy) throw ScriptError("the record cannot be copied");
  return lifetime_.copy(object);
}

void ScriptType::move(void* target, void* source) const {
  if (!lifetime_.move) throw ScriptError("the record cannot be replaced");
  lifetime_.move(target, source);
}

Place::Pin ScriptType::findOwner(void* object) const {
  return lifetime_.findOwner ? lifetime_.findOwner(object) : nullptr;
}

void ScriptType::requireWhole(const void* object) const {
  if (lifetime_.isEmpty && lifetime_.isEmpty(object)) {
    throw ScriptError(fmt::format("expected a {}, got nil", name()));
  }
  requireWholeParts(object);
}

void ScriptType::requireWholePart(const void* part, std::string_view name) const {
  try {
    // An empty `std::function` passes as a part, but a null plain `shared_ptr` does not. Names
    // pile up on the way out, so a field b inside a field a complains as "a: b: ...".
    if (lifetime_.isEmptyRefusedInParts) return requireWhole(part);
    requireWholeParts(part);
  } catch (const ScriptError& error) {
    throw ScriptError(fmt::format("{}: {}", name, error.what()));
  }
}

std::optional<Place> ScriptType::locate(const Value& value) const {
  const auto* table = value.getIf<TablePtr>();
  const auto* native = table ? dynamic_cast<const NativeTable*>(table->get()) : nullptr;
  if (!native) return std::nullopt;

  Place place = native->place();
  // Climbs from the type of the view towards its root until it meets this type, so a derived
  // record is accepted where its base is wanted. An unrelated type ends in no place.
  for (const ScriptType* type = &native->type(); type; type = type->base()) {
    if (type == this) return place;
    if (place.isShared()) {
      const Place::Pin whole = place.read();
      // `then` would lose the shared mark, so the base part gets a sharing place of its own, which
      // still owns the whole record and stays read-only if it was.
      place = Place::sharing({whole, type->toBase(whole.get())}).readOnly(place.isReadOnly());
    } else {
      place = place.then([type](void* whole) { return type->toBase(whole); });
    }
  }
  return std::nullopt;
}

Table::Identity NativeTable::identity() const {
  void* object = place_.find().get();
  if (!object) return Table::identity();
  const ScriptType* type = &type_;
  // Going to the root base makes views of one object as a derived and as a base type compare
  // equal. The type belongs to the identity because a record and its first member can have the
  // same address.
  for (; type->base(); type = type->base()) object = type->toBase(object);
  return {reinterpret_cast<std::uintptr_t>(object), reinterpret_cast<std::uintptr_t>(type)};
}

Value TableType::view(const Place& place) const {
  return std::make_shared<TableView>(*this, place);
}

void TableType::assign(void* target, const Value& value, Reading& reading) const {
  Place::Pin fresh;
  if (const std::optional<Place> original = locate(value)) {
    // Copying before the move leaves the target untouched on failure, and lets a record be
    // replaced by one of its own parts.
    fresh = copy(original->read().get());
  } else {
    const Table& table = *value.asTable();
    fresh = create();
    // Counts nesting: with a limit of 32, the 33rd table inside one another is refused. The
    // decrement below keeps tables side by side from adding up.
    if (++reading.depth > maxDepth) throw ScriptError("the table contains itself");
    fill(fresh.get(), table, reading);
    --reading.depth;
  }
  move(target, fresh.get());
}

void TableType::fill(void* object, const Table& table, Reading& reading) const {
  for (const Value& key : table.keys()) setEntry(object, key, table.get(key), reading);
}

void TableType::setEntry(void* object, const Value& key, const Value& value,
                         Reading& reading) const {
  try {
    set(object, key, value, reading);
  } catch (const ScriptError& error) {
    throw ScriptError(fmt::format("{}: {}", key.toString(), error.what()));
  }
}

}  // namespace marrowick
