// Finds the `ScriptType` of a C++ type. Scripts and files can be given:
//
//   numbers, bool, texts, `ActorId`, `Index`     copied
//   an enum or a record with a `describe`        see "fields.h"
//   lists, maps and sets of these                as tables; lists count from 1
//   `optional`, `variant`, `shared_ptr`          as what they hold
//   `std::function`                              as a function, in both directions
//   `Value`, `Values`                            as they are
//
// Any other type joins them by specialising `Convert`.

#pragma once

#include "core/scripting/binding.h"
#include "core/scripting/container_types.h"
#include "core/scripting/described.h"

namespace marrowick {
namespace detail {

// Views an untyped address as a `T`. Nothing checks the type, so the caller must pass the address
// of a real `T`. The `const_cast` lets readers and writers share this helper; writing through the
// result is allowed only when the object itself is not const.
template <class T>
T& as(const void* object) {
  return *static_cast<T*>(const_cast<void*>(object));
}

// Asks for the names only when a `describe` taking `Enumerators<T>` exists, so the scalars without
// one still compile and count as no flag.
template <class T>
bool isFlag() {
  if constexpr (requires(Enumerators<T> & names) { describe(names); }) {
    return Enumerators<T>::names().asFlag;
  } else {
    return false;
  }
}

template <class T>
ScalarType makeScalarType() {
  return {Lifetime::of<T>(), [](const void* object) { return Convert<T>::to(as<T>(object)); },
          [](void* object, const Value& value) { as<T>(object) = Convert<T>::from(value); },
          isFlag<T>()};
}

template <class List>
ListType makeListType() {
  using Item = typename List::value_type;
  // `at` does not check the index: it must be below `size`.
  ListType::Operations operations{
      .size = [](void* list) { return as<List>(list).size(); },
      .at = [](void* list, std::size_t index) -> void* { return &as<List>(list)[index]; }};
  // A list of fixed length, such as `std::array`, has no `pop_back`, so `append` and `pop` are not
  // assigned for it.
  if constexpr (requires(List list) { list.pop_back(); }) {
    // The item is moved into the list, so the caller must not count on its content afterwards.
    operations.append = [](void* list, void* item) {
      as<List>(list).push_back(std::move(as<Item>(item)));
    };
    // Calling this on an empty list is undefined, so check `size` first.
    operations.pop = [](void* list) { as<List>(list).pop_back(); };
  }
  // Passes the address of `typeOf<Item>`, not its result. Calling it here would re-enter the
  // initialisation of the static in `typeOf` when a type contains a list of itself.
  return {Lifetime::of<List>(), &typeOf<Item>, operations};
}

template <class Map>
MapType makeMapType() {
  using Key = typename Map::key_type;
  constexpr bool isSet = !requires {
    typename Map::mapped_type;
  };
  const MapType::Operations operations{
      .find = [](void* map, const void* key) -> void* {
        const auto found = as<Map>(map).find(as<Key>(key));
        if (found == as<Map>(map).end()) return nullptr;
        // A set has no item to point at, so the set's own address serves as a non-null "present".
        // It must not be read as an item.
        if constexpr (isSet) {
          return map;
        } else {
          return &found->second;
        }
      },
      .put =
          [](void* map, const void* key, [[maybe_unused]] void* item) {
            if constexpr (isSet) {
              as<Map>(map).insert(as<Key>(key));
            } else {
              // `operator[]` first creates a default item for a new key, so the mapped type needs
              // a default constructor. An existing item is overwritten.
              as<Map>(map)[as<Key>(key)] = std::move(as<typename Map::mapped_type>(item));
            }
          },
      .erase = [](void* map, const void* key) { as<Map>(map).erase(as<Key>(key)); },
      .copyKeys =
          [](void* map) {
            // The keys are copies on the heap, so they stay usable while the caller adds or erases
            // entries.
            std::vector<Place::Pin> keys;
            for (const auto& entry : as<Map>(map)) {
              if constexpr (isSet) {
                keys.emplace_back(new Key(entry));
              } else {
                keys.emplace_back(new Key(entry.first));
              }
            }
            return keys;
          }};
  // Stays null for a set, which has keys but no items.
  TypeRef item = nullptr;
  if constexpr (!isSet) item = &typeOf<typename Map::mapped_type>;
  return {Lifetime::of<Map>(), &typeOf<Key>, item, operations};
}

template <class Pointer>
PointerType makePointerType() {
  using Target = std::remove_const_t<typename Pointer::element_type>;
  return {Lifetime::of<Pointer>(),
          &typeOf<Target>,
          {.get =
               [](void* pointer) {
                 // The pin shares ownership with the pointer but holds the address without its
                 // const; `toConst` below keeps that fact.
                 return Place::Pin(as<Pointer>(pointer),
                                   const_cast<Target*>(as<Pointer>(pointer).get()));
               },
           .put =
               [](void* pointer, const Place::Pin& object) {
                 // The cast is unchecked: the pin must hold a `Target`. The new pointer shares its
                 // ownership, so the object lives as long as either does.
                 as<Pointer>(pointer) = Pointer(object, static_cast<Target*>(object.get()));
               },
           .nullable = std::same_as<Pointer, Nullable<typename Pointer::element_type>>,
           .toConst = std::is_const_v<typename Pointer::element_type>}};
}

// The unnamed parameter only picks the overload and is never read, which is why `makeType` can
// pass null.
template <class Item>
ChoiceType makeChoiceType(std::optional<Item>*) {
  using Choice = std::optional<Item>;
  // An optional is a choice with one alternative. Holding 7, it gives the address of the 7; when
  // empty it gives null. Storing an item fills it, and the last function empties it.
  return {
      Lifetime::of<Choice>(),
      {{&typeOf<Item>,
        [](void* choice) -> void* { return as<Choice>(choice) ? &*as<Choice>(choice) : nullptr; },
        [](void* choice, void* item) { as<Choice>(choice) = std::move(as<Item>(item)); }}},
      [](void* choice) { as<Choice>(choice).reset(); }};
}

template <class Choice, class Item>
ChoiceType::Alternative alternativeOf() {
  // `std::get_if` by type compiles only if `Item` occurs once in the variant, and gives null while
  // another alternative is held.
  return {&typeOf<Item>,
          [](void* choice) -> void* { return std::get_if<Item>(&as<Choice>(choice)); },
          [](void* choice, void* item) { as<Choice>(choice) = std::move(as<Item>(item)); }};
}

template <class... Items>
ChoiceType makeChoiceType(std::variant<Items...>*) {
  using Choice = std::variant<Items...>;
  // Alternatives keep the order of the variant's list. A variant has no empty state to return to,
  // so null takes the place of the emptying function.
  return {Lifetime::of<Choice>(), {alternativeOf<Choice, Items>()...}, nullptr};
}

template <class Record>
RecordType makeRecordType() {
  return {Lifetime::of<Record>(), [](RecordType& type) {
            Fields<Record> fields(type);
            describe(fields);
          }};
}

template <class T>
auto makeType() {
  // The order of these tests matters because the traits overlap. `std::string` has a `value_type`,
  // yet must be taken as a scalar; `std::optional` and `std::map` have one too, so they must be
  // caught before the list branch.
  if constexpr (requires { &Convert<T>::to; }) {
    return makeScalarType<T>();
  } else if constexpr (requires { typename T::element_type; }) {
    return makePointerType<T>();
  } else if constexpr (requires(T * choice) { makeChoiceType(choice); }) {
    return makeChoiceType(static_cast<T*>(nullptr));
  } else if constexpr (requires { typename T::key_type; }) {
    return makeMapType<T>();
  } else if constexpr (requires { typename T::value_type; }) {
    return makeListType<T>();
  } else {
    return makeRecordType<T>();
  }
}

}  // namespace detail

template <class T>
const ScriptType& typeOf() {
  // `Values` is a vector and would otherwise be taken for an ordinary list.
  if constexpr (std::same_as<T, Values>) {
    return valueListType();
  } else {
    // Built once per `T`, on the first call, so every caller gets the same object. `auto` keeps
    // the concrete type, which the returned base reference would otherwise slice off.
    static const auto type = detail::makeType<T>();
    return type;
  }
}

}  // namespace marrowick
