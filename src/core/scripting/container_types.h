// Lists, maps and the types that hold one thing or none, each behind a handful of operations that
// "type_of.h" fills in for a given C++ type.

#pragma once

#include "core/scripting/script_type.h"

namespace marrowick {

class ListType final : public TableType {
 public:
  struct Operations {
    std::size_t (*size)(void* list);
    void* (*at)(void* list, std::size_t index);
    void (*append)(void* list, void* item);  ///< Null, like `pop`, when the size is fixed.
    void (*pop)(void* list);
  };

  ListType(Lifetime lifetime, TypeRef item, Operations operations)
      : TableType(lifetime), item_(item), list_(operations) {}

  Value get(const Place& place, const Value& key) const override;
  void set(void* list, const Value& key, const Value& value, Reading& reading) const override;
  Values keys(const Place& place, Audience audience) const override;
  std::optional<std::size_t> length(void* list) const override { return list_.size(list); }
  std::string name() const override { return "{" + item_().name() + "}"; }
  void fill(void* list, const Table& table, Reading& reading) const override;

 protected:
  void requireWholeParts(const void* list) const override;

 private:
  TypeRef item_;
  Operations list_;
};

/// A map, or a set, which scripts see as a map from each member to true.
class MapType final : public TableType {
 public:
  struct Operations {
    void* (*find)(void* map, const void* key);
    void (*put)(void* map, const void* key, void* item);
    void (*erase)(void* map, const void* key);
    std::vector<Place::Pin> (*copyKeys)(void* map);
  };

  /// `item` is null for a set.
  MapType(Lifetime lifetime, TypeRef key, TypeRef item, Operations operations)
      : TableType(lifetime), key_(key), item_(item), map_(operations) {}

  Value get(const Place& place, const Value& key) const override;
  void set(void* map, const Value& key, const Value& value, Reading& reading) const override;
  Values keys(const Place& place, Audience audience) const override;
  std::string name() const override;

 private:
  TypeRef key_;
  TypeRef item_;
  Operations map_;
};

/// A `std::variant`, or a `std::optional`, which is a choice between nil and one type.
class ChoiceType final : public ScriptType {
 public:
  struct Alternative {
    TypeRef type;
    void* (*find)(void* choice);  ///< Null while another alternative is held.
    void (*put)(void* choice, void* item);
  };

  /// `reset` is null when nil is not one of the choices.
  ChoiceType(Lifetime lifetime, std::vector<Alternative> alternatives, void (*reset)(void*))
      : ScriptType(lifetime), alternatives_(std::move(alternatives)), reset_(reset) {}

  Value view(const Place& place) const override;
  void assign(void* choice, const Value& value, Reading& reading) const override;
  void spread(const Place& place, Values& values) const override;
  void gather(void* choice, std::span<const Value>& values, Reading& reading) const override;
  std::string name() const override;

 protected:
  void requireWholeParts(const void* choice) const override;

 private:
  std::vector<Alternative> alternatives_;
  void (*reset_)(void*);
};

/// A `std::shared_ptr` or a `Nullable`.
class PointerType final : public ScriptType {
 public:
  struct Operations {
    Place::Pin (*get)(void* pointer);
    void (*put)(void* pointer, const Place::Pin& object);
    bool nullable;
    bool toConst;
  };

  PointerType(Lifetime lifetime, TypeRef target, Operations operations)
      : ScriptType(lifetime), target_(target), pointer_(operations) {}

  Value view(const Place& place) const override;
  void assign(void* pointer, const Value& value, Reading& reading) const override;
  std::string name() const override { return target_().name() + (pointer_.nullable ? "?" : ""); }

 private:
  Place::Pin share(const Value& value, Reading& reading) const;

  TypeRef target_;
  Operations pointer_;
};

/// A type that is copied to and from a single value.
class ScalarType final : public ScriptType {
 public:
  using ToValue = Value (*)(const void* object);
  using FromValue = void (*)(void* object, const Value& value);

  /// `isFlag`: scripts pass and get a boolean, whatever the type is in C++.
  ScalarType(Lifetime lifetime, ToValue toValue, FromValue fromValue, bool isFlag = false)
      : ScriptType(lifetime), toValue_(toValue), fromValue_(fromValue), isFlag_(isFlag) {}

  std::string name() const override { return isFlag_ ? "boolean" : ScriptType::name(); }

  Value view(const Place& place) const override { return toValue_(place.read().get()); }
  void assign(void* object, const Value& value, Reading&) const override {
    fromValue_(object, value);
  }

 private:
  ToValue toValue_;
  FromValue fromValue_;
  bool isFlag_;
};

/// `Values`: all the remaining arguments, or any number of results.
const ScriptType& valueListType();

}  // namespace marrowick
