/*
 * Lets scripts read and write C++ containers through function pointers supplied for each type.
 * Reading gives views that find their item again through a `Place` at each use, while new items
 * are built completely from the script's value before they are stored. A value that does not fit
 * throws a `ScriptError`, which `ChoiceType` catches to try its next alternative. `Reading`
 * travels through one conversion, so that `PointerType` can reuse an object it has already made
 * from the same table.
 */
#include "core/scripting/container_types.h"

#include <utility>

#include <fmt/core.h>

namespace marrowick {
namespace {

// If `assign` throws, the half-filled object is dropped here. Callers store the result only
// afterwards, so a bad value leaves their container as it was.
Place::Pin makeFrom(const ScriptType& type, const Value& value, Reading& reading) {
  Place::Pin object = type.create();
  type.assign(object.get(), value, reading);
  return object;
}

class ValueListType final : public ScriptType {
 public:
  ValueListType() : ScriptType(Lifetime::of<Values>()) {}

  // One value cannot stand for a whole list of them, so this type works through `spread` and
  // `gather` instead.
  Value view(const Place&) const override { return {}; }
  void assign(void*, const Value& value, Reading&) const override { value.refuse("nothing"); }
  bool isSpread() const override { return true; }
  std::string name() const override { return "..."; }

  void spread(const Place& place, Values& values) const override {
    const Place::Pin list = place.read();
    for (const Value& value : *static_cast<Values*>(list.get())) values.push_back(value);
  }

  void gather(void* list, std::span<const Value>& values, Reading&) const override {
    static_cast<Values*>(list)->assign(values.begin(), values.end());
    // Nothing is left for a parameter after this one.
    values = {};
  }
};

}  // namespace

Value ListType::get(const Place& place, const Value& key) const {
  const std::size_t size = list_.size(place.read().get());
  const auto* ordinal = key.getIf<std::int64_t>();
  // A key that is no integer or lies outside the list reads as nil, whereas `set` throws for it.
  if (!ordinal || *ordinal < 1 || std::cmp_greater(*ordinal, size)) return {};
  const std::size_t index = *ordinal - 1;
  return item_().view(place.then([this, index](void* list) {
    // Checked again at each use, since the list may have shrunk after the script got the view.
    return index < list_.size(list) ? list_.at(list, index) : nullptr;
  }));
}

void ListType::set(void* list, const Value& key, const Value& value, Reading& reading) const {
  const std::int64_t ordinal = key.asInteger();
  const auto size = static_cast<std::int64_t>(list_.size(list));
  const bool resizable = list_.append != nullptr;
  // For a resizable list of 3, nil at 3 removes the last item and nil at 4 or beyond does nothing.
  // A value at 4 appends, one at 1 to 3 assigns in place, and one at 5 throws. Nil at 1 or 2 goes
  // to the item's own `assign`.
  if (resizable && value.isNil() && ordinal >= size) {
    if (ordinal == size && size > 0) list_.pop(list);
  } else if (resizable && ordinal == size + 1) {
    list_.append(list, makeFrom(item_(), value, reading).get());
  } else if (ordinal >= 1 && ordinal <= size) {
    item_().assign(list_.at(list, ordinal - 1), value, reading);
  } else {
    throw ScriptError(fmt::format("index out of range for a list of {}", size));
  }
}

Values ListType::keys(const Place& place, Audience) const {
  Values ordinals;
  const std::size_t size = list_.size(place.read().get());
  for (std::size_t ordinal = 1; ordinal <= size; ++ordinal) ordinals.emplace_back(ordinal);
  return ordinals;
}

void ListType::fill(void* list, const Table& table, Reading& reading) const {
  const std::size_t size = table.length();
  // Entries with other keys count as well: a table with items 1 and 2 and a named field has length
  // 2 but 3 keys, and is refused.
  if (size != table.keys().size()) throw ScriptError("expected a list without gaps");
  // The order must ascend, because `set` appends only at one past the current size.
  for (std::size_t ordinal = 1; ordinal <= size; ++ordinal) {
    setEntry(list, ordinal, table.get(ordinal), reading);
  }
}

void ListType::requireWholeParts(const void* list) const {
  void* const items = const_cast<void*>(list);
  for (std::size_t index = 0; index < list_.size(items); ++index) {
    item_().requireWholePart(list_.at(items, index), std::to_string(index + 1));
  }
}

Value MapType::get(const Place& place, const Value& key) const {
  const Place::Pin map = place.read();
  Place::Pin nativeKey;
  try {
    Reading reading;
    nativeKey = makeFrom(key_(), key, reading);
  } catch (const ScriptError&) {
    return {};  // The map cannot hold such a key, so it does not.
  }
  if (!map_.find(map.get(), nativeKey.get())) return {};
  if (!item_) return true;
  // The view owns the native key and looks it up at each use, so an entry erased in the meantime
  // gives null and not a stale address.
  return item_().view(
      place.then([this, nativeKey](void* whole) { return map_.find(whole, nativeKey.get()); }));
}

void MapType::set(void* map, const Value& key, const Value& value, Reading& reading) const {
  const Place::Pin nativeKey = makeFrom(key_(), key, reading);
  // In a set, nil and false both remove the member. Any other value adds it, and `put` then gets a
  // null item.
  if (value.isNil() || (!item_ && value == Value(false))) return map_.erase(map, nativeKey.get());
  const Place::Pin item = item_ ? makeFrom(item_(), value, reading) : nullptr;
  map_.put(map, nativeKey.get(), item.get());
}

Values MapType::keys(const Place& place, Audience) const {
  Values all;
  for (const Place::Pin& key : map_.copyKeys(place.read().get())) {
    // These are copies of the keys, so a script may change the map while it walks through them.
    all.push_back(key_().view(Place::sharing(key)));
  }
  return all;
}

Value ChoiceType::view(const Place& place) const {
  const Place::Pin choice = place.read();
  for (const Alternative& alternative : alternatives_) {
    if (alternative.find(choice.get()))
      return alternative.type().view(place.then(alternative.find));
  }
  return {};
}

void ChoiceType::assign(void* choice, const Value& value, Reading& reading) const {
  if (value.isNil() && reset_) return reset_(choice);
  const int depth = reading.depth;
  // The first alternative that accepts the value wins, so their order matters: text also takes
  // numbers, and placed before an integer it would turn 5 into "5".
  for (const Alternative& alternative : alternatives_) {
    try {
      return alternative.put(choice, makeFrom(alternative.type(), value, reading).get());
    } catch (const ScriptError&) {
      // The script sees the complaint of the last alternative only.
      if (&alternative == &alternatives_.back()) throw;
      // A failed attempt may have left the depth raised, which would count against the next one.
      reading.depth = depth;
    }
  }
}

void ChoiceType::requireWholeParts(const void* choice) const {
  for (const Alternative& alternative : alternatives_) {
    if (const void* held = alternative.find(const_cast<void*>(choice))) {
      return alternative.type().requireWhole(held);
    }
  }
}

void ChoiceType::spread(const Place& place, Values& values) const {
  const Alternative& first = alternatives_.front();
  // Only the first alternative may become several values, as an optional group of results does;
  // anything else held goes out as the base class does it.
  if (!first.find(place.read().get())) return ScriptType::spread(place, values);
  first.type().spread(place.then(first.find), values);
}

void ChoiceType::gather(void* choice, std::span<const Value>& values, Reading& reading) const {
  const Alternative& first = alternatives_.front();
  if (values.empty() || values.front().isNil() || !first.type().isSpread()) {
    return ScriptType::gather(choice, values, reading);
  }
  // Gathered apart from the choice, which keeps what it held if a value is refused.
  const Place::Pin item = first.type().create();
  first.type().gather(item.get(), values, reading);
  first.put(choice, item.get());
}

Value PointerType::view(const Place& place) const {
  // The view holds the object and not the pointer, so it goes on showing the same object after the
  // pointer is set to another.
  const Place::Pin object = pointer_.get(place.read().get());
  return object ? target_().view(Place::sharing(object).readOnly(pointer_.toConst)) : Value();
}

void PointerType::assign(void* pointer, const Value& value, Reading& reading) const {
  // Nil for a pointer that is not nullable goes on to `share`, which needs an object or a table.
  pointer_.put(pointer, value.isNil() && pointer_.nullable ? nullptr : share(value, reading));
}

Place::Pin PointerType::share(const Value& value, Reading& reading) const {
  const ScriptType& type = target_();
  if (const std::optional<Place> place = type.locate(value)) {
    Place::Pin object = place->read();
    // A read-only object is not handed out directly to a pointer through which it could be
    // changed.
    if (place->isShared() && (pointer_.toConst || !place->isReadOnly())) return object;
    if (Place::Pin owned = type.findOwner(object.get())) return owned;
    // What is merely lent may be gone after the call, so the pointer gets a copy of its own.
    return type.copy(object.get());
  }
  // Two pointers read from the same table in one conversion share one object. The type is part of
  // the key, since one table may be read as different types.
  const std::pair key(value.asTable()->identity(), &type);
  if (const auto made = reading.shared.find(key); made != reading.shared.end()) return made->second;
  Place::Pin object = makeFrom(type, value, reading);
  return reading.shared[key] = object;
}

std::string MapType::name() const {
  return fmt::format("{{{}: {}}}", key_().name(), item_ ? item_().name() : "true");
}

std::string ChoiceType::name() const {
  std::string names;
  for (const Alternative& alternative : alternatives_) {
    names += (names.empty() ? "" : "|") + alternative.type().name();
  }
  // Alternatives `a` and `b` give "a|b", or "a|b?" when nil is a choice too.
  return reset_ ? names + "?" : names;
}

const ScriptType& valueListType() {
  static const ValueListType type;
  return type;
}

}  // namespace marrowick
