// A record lists its fields once, and that list serves scripts, the console and saved files:
//
//   void describe(Fields<Team>& fields) {
//     fields.add("name", &Team::name);
//     fields.add("actorID", &Team::actorID, Saved::no);
//   }
//
//   void describe(Enumerators<Origin>& origins) {
//     origins.add("mainDeck", Origin::mainDeck);
//   }

#pragma once

#include "core/scripting/type_of.h"

namespace marrowick {

/// A copy of `object` that a script may keep. A `shared_ptr` shares its record instead.
template <class T>
Value toValue(T object) {
  return typeOf<T>().view(Place::sharing(Place::Pin(new T(std::move(object)))));
}

/// Throws a `ScriptError` that names the culprit when `value` does not fit. Fields that the value
/// lacks keep their defaults.
template <class T>
T fromValue(const Value& value, Audience source = Audience::script) {
  T object{};
  Reading reading{.source = source};
  typeOf<T>().assign(&object, value, reading);
  return object;
}

/// Shows `object` itself, without a copy, for as long as this lives.
class Lent {
 public:
  template <class T>
  explicit Lent(T& object)
      : value_(typeOf<std::remove_const_t<T>>().view(
            Place::lent(const_cast<std::remove_const_t<T>*>(&object), lease_)
                .readOnly(std::is_const_v<T>))) {}

  const Value& value() const { return value_; }

 private:
  std::shared_ptr<void> lease_ = std::make_shared<bool>();
  Value value_;
};

/// The table of an enum's names, for `EXPOSE`.
template <class Enum>
Value enumTable() {
  return Enumerators<Enum>::names().toTable();
}

template <class Record>
class Fields {
 public:
  explicit Fields(RecordType& type) : type_(type) {}

  template <class Member, class Owner>
  void add(std::string name, Member Owner::*member, Saved saved = Saved::yes) {
    type_.addField({std::move(name), &typeOf<Member>, stepTo(member), {}, {}, saved});
  }

  /// A number that must lie in `range`. A write outside it is refused, and the field keeps its
  /// value.
  template <class Member, class Owner>
  void add(std::string name, Member Owner::*member, Range range, Saved saved = Saved::yes) {
    Field field{std::move(name), &typeOf<Member>, stepTo(member), {}, {}, saved};
    field.check = [range](const void*, const Value& value, Audience) {
      if (!value.isNil()) requireInRange(value, range);
    };
    type_.addField(std::move(field));
  }

  /// A field whose value must fit the rest of the game, such as an index into another list:
  /// `check(record, value)` throws a `ScriptError` that says what is allowed. Only scripts' writes
  /// are checked, since a file's fields come in any order; a loaded file is checked as a whole.
  template <class Member, class Owner, std::invocable<const Record&, const Value&> Check>
  void add(std::string name, Member Owner::*member, Check check, Saved saved = Saved::yes) {
    Field field{std::move(name), &typeOf<Member>, stepTo(member), {}, {}, saved};
    field.check = [check](const void* record, const Value& value, Audience source) {
      if (source == Audience::script) check(detail::as<Record>(record), value);
    };
    type_.addField(std::move(field));
  }

  /// A member of a member record, under a name of this record's own.
  template <class Part, class Member>
  void add(std::string name, Part Record::*part, Member Part::*member, Saved saved = Saved::yes) {
    const Place::Step locate = [part, member](void* record) -> void* {
      return &(detail::as<Record>(record).*part.*member);
    };
    type_.addField({std::move(name), &typeOf<Member>, locate, {}, {}, saved});
  }

  /// An object that another owner keeps for this record: `find(record)` gives it. Files do not
  /// hold it.
  template <std::invocable<Record&> Find>
  void addKeptElsewhere(std::string name, Find find) {
    using Member = std::remove_reference_t<std::invoke_result_t<Find, Record&>>;
    const Place::Step locate = [find](void* record) -> void* {
      return &find(detail::as<Record>(record));
    };
    type_.addField({std::move(name), &typeOf<Member>, locate, {}, {}, Saved::no});
  }

  /// Scripts can read it but not change it, and files do not hold it.
  template <class Member, class Owner>
  void addReadOnly(std::string name, Member Owner::*member) {
    type_.addField({std::move(name), &typeOf<Member>, stepTo(member), {}, {}, Saved::no, true});
  }

  /// A `bool` that scripts and files see as 0 or 1.
  void addFlag(std::string name, bool Record::*member) {
    addComputed(
        std::move(name), [member](const Record& record) { return int{record.*member}; },
        [member](Record& record, const Value& value) {
          record.*member = Convert<bool>::from(value);
        });
  }

  /// A read-only field that is no member: `get(record)` gives it.
  template <class Get>
  void addComputed(std::string name, Get get) {
    type_.addField({std::move(name), nullptr, {}, compute(get), {}, Saved::no, true});
  }

  /// The same, written by `set(record, value)`.
  template <class Get, std::invocable<Record&, const Value&> Set>
  void addComputed(std::string name, Get get, Set set, Saved saved = Saved::yes) {
    const auto store = [set](void* record, const Value& value) {
      set(detail::as<Record>(record), value);
    };
    type_.addField({std::move(name), nullptr, {}, compute(get), store, saved});
  }

  /// The fields of a member record, as if they were this record's own.
  template <class Part>
  void addFieldsOf(Part Record::*member) {
    type_.addFieldsOf(static_cast<const RecordType&>(typeOf<Part>()), stepTo(member));
  }

  /// The fields of a base class. A script may then pass this record where that one is wanted.
  template <class Base>
  void inherit() {
    type_.setBase(static_cast<const RecordType&>(typeOf<Base>()),
                  [](void* record) -> Base* { return static_cast<Record*>(record); });
  }

  /// Lets mods keep fields of their own on the record. Without it an unknown field is an error.
  void allowExtras(Extras Record::*member) { type_.setExtras(stepTo(member)); }

  /// The member may hold a record that this one's folder does not know. Scripts then find that
  /// record's fields here as well.
  void allowAnnex(Value Record::*member) { type_.setAnnex(stepTo(member)); }

  /// As an argument or a result, the record is its fields one after the other: a `Point` is x, y.
  /// Fields that a script leaves out keep their defaults.
  void spread() { type_.setSpread(); }

 private:
  template <class Member, class Owner>
  static Place::Step stepTo(Member Owner::*member) {
    return [member](void* record) -> void* { return &(detail::as<Record>(record).*member); };
  }

  template <class Get>
  static std::function<Value(void*)> compute(Get get) {
    return [get](void* record) { return toValue(std::invoke(get, detail::as<Record>(record))); };
  }

  RecordType& type_;
};

}  // namespace marrowick
