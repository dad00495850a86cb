// What is known about a C++ type at run time: how to show an object of it as a `Value`, and how to
// make one from a `Value`. The work is done by a few classes that are not templates, so exposing a
// type or an operation costs the compiler little.

#pragma once

#include <optional>
#include <span>
#include <string>
#include <type_traits>
#include <typeinfo>

#include "core/scripting/place.h"
#include "core/scripting/value.h"

namespace marrowick {

class ScriptType;

/// Types refer to each other in circles, so they name each other by accessor.
using TypeRef = const ScriptType& (*)();

/// The state of one conversion from values to records.
struct Reading {
  Audience source = Audience::script;
  int depth = 0;
  /// A table that is met twice becomes one shared record.
  std::map<std::pair<Table::Identity, const ScriptType*>, Place::Pin> shared;
};

/// A C++ type's name without the game's namespace, as the list of globals shows it.
std::string readableTypeName(const std::type_info& type);

/// What a script is told that it may pass or will get: "integer", "text", "Card".
template <class T>
std::string typeNameOf() {
  if constexpr (std::same_as<T, bool>) {
    return "boolean";
  } else if constexpr (std::integral<T> || requires { T::isInteger; }) {
    return "integer";
  } else if constexpr (std::floating_point<T>) {
    return "number";
  } else if constexpr (std::same_as<T, std::string> || std::same_as<T, std::string_view>) {
    return "text";
  } else if constexpr (std::same_as<T, Value>) {
    return "value";
  } else {
    return readableTypeName(typeid(T));
  }
}

template <class T>
struct IsPlainShared : std::false_type {};

template <class Record>
struct IsPlainShared<std::shared_ptr<Record>> : std::true_type {};

/// How to make, copy and keep an object. An operation that the type lacks is null.
struct Lifetime {
  std::string (*name)() = nullptr;
  Place::Pin (*create)() = nullptr;
  Place::Pin (*copy)(const void* object) = nullptr;
  void (*move)(void* target, void* source) = nullptr;
  Place::Pin (*findOwner)(void* object) = nullptr;
  /// Set for a plain `shared_ptr`, which must hold a record, and for a `std::function`, which a
  /// caller that takes one as an answer must be able to call.
  bool (*isEmpty)(const void* object) = nullptr;
  /// Whether emptiness is refused in a part of a record too. Hooks are functions that may be nil.
  bool isEmptyRefusedInParts = false;

  template <class T>
  static constexpr Lifetime of();
};

class ScriptType {
 public:
  explicit ScriptType(Lifetime lifetime) : lifetime_(lifetime) {}
  virtual ~ScriptType() = default;

  /// Numbers and texts are copied; records, lists and maps are shown where they are.
  virtual Value view(const Place& place) const = 0;
  /// Replaces `target`, or throws a `ScriptError` and leaves it as it was.
  virtual void assign(void* target, const Value& value, Reading& reading) const = 0;

  // In a list of arguments or results most types take one value; a few take several.
  virtual void spread(const Place& place, Values& values) const;
  virtual void gather(void* target, std::span<const Value>& values, Reading& reading) const;
  virtual bool isSpread() const { return false; }

  /// As `typeNameOf` gives it.
  virtual std::string name() const { return lifetime_.name(); }

  /// The record type that this one extends, and the way from an object to that part of it.
  virtual const ScriptType* base() const { return nullptr; }
  virtual void* toBase(void*) const { return nullptr; }

  Place::Pin create() const;
  Place::Pin copy(const void* object) const;
  void move(void* target, void* source) const;
  /// Null unless `object` is a `Shared` record that has an owner.
  Place::Pin findOwner(void* object) const;

  /// Where the object lies, when `value` shows an object of this type that lives in the game.
  std::optional<Place> locate(const Value& value) const;

  /// Refuses an object that was made from a script's values where the game has to be able to use
  /// it: a plain `shared_ptr` that is null, here or in a part held by value, or a `std::function`
  /// that cannot be called.
  void requireWhole(const void* object) const;
  /// `requireWhole` for a part of a record or a list, which names the part in its complaint.
  void requireWholePart(const void* part, std::string_view name) const;

 protected:
  /// The parts of `object` that `requireWhole` looks at: the fields of a record, the items of a
  /// list, what a choice holds. Shared records are not entered: they are someone's already.
  virtual void requireWholeParts(const void*) const {}

 private:
  Lifetime lifetime_;
};

/// A table that shows an object of the game.
class NativeTable : public Table {
 public:
  NativeTable(const ScriptType& type, Place place) : type_(type), place_(std::move(place)) {}

  const ScriptType& type() const { return type_; }
  const Place& place() const { return place_; }
  Identity identity() const override;
  const NativeTable* native() const final { return this; }

 private:
  const ScriptType& type_;
  Place place_;
};

/// A type that scripts see as a table.
class TableType : public ScriptType {
 public:
  using ScriptType::ScriptType;

  Value view(const Place& place) const override;
  void assign(void* target, const Value& value, Reading& reading) const override;

  virtual Value get(const Place& place, const Value& key) const = 0;
  virtual void set(void* object, const Value& key, const Value& value, Reading& reading) const = 0;
  virtual Values keys(const Place& place, Audience audience) const = 0;
  virtual std::optional<std::size_t> length(void*) const { return std::nullopt; }

  /// Sets in `object` every entry that `table` has.
  virtual void fill(void* object, const Table& table, Reading& reading) const;

 protected:
  /// `set`, with the key named in its errors.
  void setEntry(void* object, const Value& key, const Value& value, Reading& reading) const;
};

/// Takes the first of `values`; nil when there is none left.
Value takeFirst(std::span<const Value>& values);

template <class T>
constexpr Lifetime Lifetime::of() {
  Lifetime lifetime;
  lifetime.name = &typeNameOf<T>;
  if constexpr (std::is_default_constructible_v<T>) {
    lifetime.create = [] { return Place::Pin(new T()); };
  }
  if constexpr (std::is_copy_constructible_v<T>) {
    lifetime.copy = [](const void* object) {
      return Place::Pin(new T(*static_cast<const T*>(object)));
    };
  }
  if constexpr (std::is_move_assignable_v<T>) {
    lifetime.move = [](void* target, void* source) {
      *static_cast<T*>(target) = std::move(*static_cast<T*>(source));
    };
  }
  if constexpr (IsPlainShared<T>::value) {
    lifetime.isEmpty = [](const void* object) { return *static_cast<const T*>(object) == nullptr; };
    lifetime.isEmptyRefusedInParts = true;
  } else if constexpr (requires(const T& function) { function.target_type(); }) {
    lifetime.isEmpty = [](const void* object) { return !*static_cast<const T*>(object); };
  }
  if constexpr (requires(T & object) { object.weak_from_this(); }) {
    lifetime.findOwner = [](void* object) {
      const auto owner = static_cast<T*>(object)->weak_from_this().lock();
      return owner ? Place::Pin(owner, object) : Place::Pin();
    };
  }
  return lifetime;
}

}  // namespace marrowick
