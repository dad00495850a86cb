/*
 * Gives scripts and files access to a record by the names of its fields, and turns enumerators
 * into values and back. A key is looked up among the described fields first, then in the annex, a
 * table held by the record, and last in the extras, a map from text to values. Reads go through a
 * `Place`, so nested views find their part anew, while writes take an address that the caller has
 * already resolved. `fill` passes each entry it accepts through `setEntry`, and one `Reading`
 * accompanies the whole conversion.
 */
#include "core/scripting/record_type.h"

#include <algorithm>

#include "core/scripting/convert.h"

namespace marrowick {
namespace {

// A typed field is shown through a narrower place, which stays read-only if the record's place
// was. A computed field is worked out at once, while the temporary pin from `read()` holds the
// record.
Value viewField(const Field& field, const Place& record) {
  if (!field.type) return field.compute(record.read().get());
  return field.type().view(record.then(field.locate).readOnly(field.readOnly));
}

// Both refusals come before the write, so a check that throws leaves the field as it was.
void assignField(const Field& field, void* record, const Value& value, Reading& reading) {
  if (field.readOnly) throw ScriptError("it cannot be changed");
  if (field.check) field.check(record, value, reading.source);
  if (field.type) {
    field.type().assign(field.locate(record), value, reading);
  } else {
    field.store(record, value);
  }
}

/// An operation on a part of a record, as an operation on the whole.
template <class Result, class... Rest>
std::function<Result(void*, Rest...)> through(const Place::Step& toPart,
                                              const std::function<Result(void*, Rest...)>& onPart) {
  // An empty operation has to stay empty: a lambda around it would test true, and `if
  // (field.check)` or `if (toExtras_)` would then call nothing.
  if (!onPart) return nullptr;
  return [toPart, onPart](void* whole, Rest... rest) { return onPart(toPart(whole), rest...); };
}

/// The annex names the field in its complaint, as the caller is about to do.
void setInAnnex(Table& annex, const Value& key, const Value& value) {
  // Removes the key once, so that it does not appear twice: for the key `cost`, "cost: too high"
  // becomes "too high" and the caller puts "cost: " in front again.
  try {
    annex.set(key, value);
  } catch (const ScriptError& error) {
    const std::string_view message = error.what();
    const std::string named = key.toString() + ": ";
    throw ScriptError(
        std::string(message.starts_with(named) ? message.substr(named.size()) : message));
  }
}

}  // namespace

RecordType::RecordType(Lifetime lifetime, void (*describeFields)(RecordType&))
    : TableType(lifetime) {
  describeFields(*this);
}

std::string RecordType::name() const {
  if (!spread_) return TableType::name();
  std::string names;
  for (const Field& field : fields_) names += (names.empty() ? "" : ", ") + field.name;
  return names;
}

void RecordType::addField(Field field) {
  // A replaced field moves to the end, which changes the order of keys and of spread values: x, y
  // and then a new x gives y, x.
  std::erase_if(fields_, [&](const Field& other) { return other.name == field.name; });
  fields_.push_back(std::move(field));
}

void RecordType::addFieldsOf(const RecordType& part, const Place::Step& toPart) {
  for (Field field : part.fields_) {
    field.locate = through(toPart, field.locate);
    field.compute = through(toPart, field.compute);
    field.store = through(toPart, field.store);
    if (field.check) {
      // `through` only wraps operations on a `void*`, and a check takes a const record, so it is
      // wrapped by hand. The cast is needed because a step takes a mutable address.
      field.check = [toPart, check = field.check](const void* whole, const Value& value,
                                                  Audience source) {
        check(toPart(const_cast<void*>(whole)), value, source);
      };
    }
    addField(std::move(field));
  }
  if (part.toExtras_) toExtras_ = through(toPart, part.toExtras_);
}

void RecordType::setBase(const RecordType& base, const Place::Step& toBase) {
  // Only the address is kept, so the base type must outlive this one. Fields have to be added
  // after this call to hide those of the base.
  base_ = &base;
  toBase_ = toBase;
  addFieldsOf(base, toBase);
}

// The result points into `fields_` and holds only until the next field is added. A key that is not
// text matches no field.
const Field* RecordType::findField(const Value& key) const {
  const auto* name = key.getIf<std::string>();
  if (!name) return nullptr;
  const auto found = std::ranges::find(fields_, *name, &Field::name);
  return found == fields_.end() ? nullptr : &*found;
}

Extras* RecordType::findExtras(void* record) const {
  return toExtras_ ? static_cast<Extras*>(toExtras_(record)) : nullptr;
}

// The step has to lead to a `Value`, which is dereferenced unchecked. When that value holds no
// table, the record counts as having no annex.
Table* RecordType::findAnnex(void* record) const {
  const auto* table = toAnnex_ ? static_cast<Value*>(toAnnex_(record))->getIf<TablePtr>() : nullptr;
  return table ? table->get() : nullptr;
}

Value RecordType::get(const Place& place, const Value& key) const {
  // Reading first makes a vanished record an error even for an unknown key, and the pin holds a
  // shared record until the lookup ends.
  const Place::Pin record = place.read();
  if (const Field* field = findField(key)) return viewField(*field, place);
  if (const Table* annex = findAnnex(record.get())) {
    if (Value annexed = annex->get(key); !annexed.isNil()) return annexed;
  }
  const Extras* extras = findExtras(record.get());
  if (!extras || !key.getIf<std::string>()) return {};
  const auto found = extras->find(key.asString());
  return found == extras->end() ? Value() : found->second;
}

void RecordType::set(void* record, const Value& key, const Value& value, Reading& reading) const {
  if (const Field* field = findField(key)) return assignField(*field, record, value, reading);
  // The annex only takes keys for which it already has a value; a new name goes on to the extras,
  // or is refused where the record has none.
  if (Table* annex = findAnnex(record); annex && !annex->get(key).isNil()) {
    return setInAnnex(*annex, key, value);
  }
  Extras* extras = findExtras(record);
  if (!extras) throw ScriptError("the record has no such field");
  if (value.isNil()) {
    extras->erase(key.asString());
  } else {
    (*extras)[key.asString()] = value;
  }
}

Values RecordType::keys(const Place& place, Audience audience) const {
  const Place::Pin record = place.read();
  Values names;
  for (const Field& field : fields_) {
    if (audience == Audience::file && field.saved == Saved::no) continue;
    // A field that is nil now is left out, as a table has no entry for nil.
    if (!viewField(field, place).isNil()) names.emplace_back(field.name);
  }
  if (const Extras* extras = findExtras(record.get())) {
    for (const auto& [name, value] : *extras) names.emplace_back(name);
  }
  if (const Table* annex = findAnnex(record.get()); annex && audience == Audience::script) {
    for (const Value& name : annex->keys()) {
      // A field hides an annex entry of the same name in `get`, so listing both would show the key
      // twice.
      if (!findField(name)) names.push_back(name);
    }
  }
  return names;
}

void RecordType::fill(void* record, const Table& table, Reading& reading) const {
  const bool fromFile = reading.source == Audience::file;
  for (const Value& key : table.keys()) {
    // A file may hold fields of another version; a script's copy of a record holds derived ones.
    const Field* field = findField(key);
    // Read-only fields are passed over silently from either source. An unknown key in a file is
    // dropped when the record has no extras, while one from a script goes on to `set`, which may
    // refuse it.
    const bool skip =
        field ? field->readOnly || (fromFile && field->saved == Saved::no) : fromFile && !toExtras_;
    if (!skip) setEntry(record, key, table.get(key), reading);
  }
}

void RecordType::requireWholeParts(const void* record) const {
  for (const Field& field : fields_) {
    if (field.type)
      field.type().requireWholePart(field.locate(const_cast<void*>(record)), field.name);
  }
}

bool RecordType::takesWholeTable(std::span<const Value> values) const {
  if (values.empty() || !values.front().getIf<TablePtr>() || fields_.empty()) return false;
  // Where the first field is itself a table, a table there is that field.
  const Field& first = fields_.front();
  // For fields x and y that are numbers, a leading table must be the whole record. If the first
  // field is itself spread, the table is left to that field's own `gather`, which asks the same
  // question.
  return first.type && !first.type().isSpread() && !dynamic_cast<const TableType*>(&first.type());
}

void RecordType::spread(const Place& place, Values& values) const {
  if (!spread_) return ScriptType::spread(place, values);
  for (const Field& field : fields_) {
    if (field.type) {
      field.type().spread(place.then(field.locate), values);
    } else {
      // A nil is pushed too, unlike in `keys`, because the values after it are told apart by
      // position.
      values.push_back(viewField(field, place));
    }
  }
}

void RecordType::gather(void* record, std::span<const Value>& values, Reading& reading) const {
  if (!spread_ || takesWholeTable(values)) return ScriptType::gather(record, values, reading);
  for (const Field& field : fields_) {
    if (field.type && field.type().isSpread()) {
      // `values` is passed by reference, so a nested part uses up its own share and the next field
      // goes on after it.
      field.type().gather(field.locate(record), values, reading);
    } else if (const Value value = takeFirst(values); !value.isNil()) {
      assignField(field, record, value, reading);
    }
  }
}

Value EnumNames::toValue(std::int64_t number) const {
  if (asFlag) return number != 0;
  if (!asText) return number;
  // The first entry with the number wins where several share it. As text, a number without a name
  // becomes nil.
  const auto found = std::ranges::find(entries, number, [](auto& entry) { return entry.second; });
  return found == entries.end() ? Value() : Value(found->first);
}

std::int64_t EnumNames::fromValue(const Value& value) const {
  if (asFlag) return Convert<bool>::from(value);
  for (const auto& [name, number] : entries) {
    if (asText ? value.asString() == name : value.asInteger() == number) return number;
  }
  std::string choices;
  for (const auto& [name, number] : entries) {
    choices += (choices.empty() ? "one of " : ", ") + toValue(number).toString();
  }
  // Nothing is returned after this, so `refuse` has to leave by throwing.
  value.refuse(choices);
}

std::vector<std::string> EnumNames::allNames() const {
  std::vector<std::string> names;
  for (const auto& [name, number] : entries) names.push_back(name);
  return names;
}

Value EnumNames::toTable() const {
  const auto table = std::make_shared<PlainTable>();
  // In text form, names that share a number all map to the first of them: with a = 1 and b = 1,
  // both give "a".
  for (const auto& [name, number] : entries) table->set(name, toValue(number));
  return table;
}

}  // namespace marrowick
