// The little that a record's header needs in order to be seen by scripts and saved in files:
//
//   struct PlayerStats { int pts = 0; };
//   void describe(Fields<PlayerStats>& fields);
//
// The definition of `describe`, in the source file, includes "core/scripting/fields.h".

#pragma once

#include <memory>

namespace marrowick {

class Value;

template <class T>
struct Convert;

template <class Record>
class Fields;

template <class Enum>
class Enumerators;

/// Base of a record that has an identity and is held by `shared_ptr`. A script that is handed such
/// a record, even by reference, may keep it; any other reference is only lent for the call.
template <class Record>
struct Shared : std::enable_shared_from_this<Record> {
  // Declared, so that a record built with designated initialisers may call it.
  Shared() = default;
};

/// A `shared_ptr` that may be null. Scripts cannot put nil where a plain one is wanted, so code
/// that relies on a plain one being set stays safe from mods.
template <class Record>
struct Nullable : std::shared_ptr<Record> {
  using std::shared_ptr<Record>::shared_ptr;
  Nullable(std::shared_ptr<Record> pointer) : std::shared_ptr<Record>(std::move(pointer)) {}
};

}  // namespace marrowick
