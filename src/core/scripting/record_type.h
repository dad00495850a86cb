// The run-time side of `describe`: the fields of a record and the names of an enum.

#pragma once

#include "core/scripting/script_type.h"

namespace marrowick {

enum class Saved { no, yes };

/// What a field takes beyond what its type does. It throws a `ScriptError` that says what is
/// allowed.
using FieldCheck = std::function<void(const void* record, const Value& value, Audience source)>;

struct Field {
  std::string name;
  TypeRef type = nullptr;  ///< Null for a field that is computed.
  Place::Step locate;
  std::function<Value(void* record)> compute;
  std::function<void(void* record, const Value&)> store;
  Saved saved = Saved::yes;
  bool readOnly = false;
  /// Asked before every write, from scripts and from files alike.
  FieldCheck check;
};

class RecordType final : public TableType {
 public:
  RecordType(Lifetime lifetime, void (*describeFields)(RecordType&));

  /// A later field hides an earlier one of the same name.
  void addField(Field field);
  /// Takes over the fields of a part of the record, as if they were the record's own.
  void addFieldsOf(const RecordType& part, const Place::Step& toPart);
  void setBase(const RecordType& base, const Place::Step& toBase);
  void setExtras(Place::Step toExtras) { toExtras_ = std::move(toExtras); }
  void setAnnex(Place::Step toAnnex) { toAnnex_ = std::move(toAnnex); }
  void setSpread() { spread_ = true; }

  Value get(const Place& place, const Value& key) const override;
  void set(void* record, const Value& key, const Value& value, Reading& reading) const override;
  Values keys(const Place& place, Audience audience) const override;
  void fill(void* record, const Table& table, Reading& reading) const override;

  void spread(const Place& place, Values& values) const override;
  void gather(void* record, std::span<const Value>& values, Reading& reading) const override;
  bool isSpread() const override { return spread_; }
  /// For a record that is spread, what it stands for in a list of arguments: "x, y".
  std::string name() const override;

  const ScriptType* base() const override { return base_; }
  void* toBase(void* record) const override { return base_ ? toBase_(record) : nullptr; }

 protected:
  void requireWholeParts(const void* record) const override;

 private:
  /// A script may hand a spread record as the one table that it is shown as elsewhere, as
  /// `Rectangle(x, y, w, h)` makes it.
  bool takesWholeTable(std::span<const Value> values) const;
  const Field* findField(const Value& key) const;
  Extras* findExtras(void* record) const;
  Table* findAnnex(void* record) const;

  std::vector<Field> fields_;
  const RecordType* base_ = nullptr;
  Place::Step toBase_;
  Place::Step toExtras_;
  Place::Step toAnnex_;
  bool spread_ = false;
};

/// The enumerators of an enum. A script can only hand over one of these.
struct EnumNames {
  std::vector<std::pair<std::string, std::int64_t>> entries;
  bool asText = false;
  bool asFlag = false;

  Value toValue(std::int64_t number) const;
  std::int64_t fromValue(const Value& value) const;
  /// A table from each name to its value.
  Value toTable() const;
  std::vector<std::string> allNames() const;
};

}  // namespace marrowick
