// Small integers with a meaning of their own.

#pragma once

#include <compare>
#include <cstddef>
#include <functional>

namespace marrowick {

/// Names an actor of the scene. Ids are never reused, and an id whose actor is gone is harmless.
struct ActorId {
  int value = 0;

  explicit operator bool() const { return value > 0; }
  auto operator<=>(const ActorId&) const = default;
};

inline constexpr ActorId noActor{};

/// A place in a list. It counts from 0 here, and from 1 in scripts and files, where an absent
/// `std::optional<Index>` is 0.
class Index {
 public:
  constexpr Index(std::size_t value = 0) : value_(value) {}
  constexpr operator std::size_t() const { return value_; }

  /// The place as a player counts it.
  constexpr int ordinal() const { return static_cast<int>(value_) + 1; }

  constexpr Index& operator++() {
    ++value_;
    return *this;
  }

 private:
  std::size_t value_;
};

/// A yes or no that the engine gives to scripts as 1 or 0.
class Flag {
 public:
  constexpr Flag(bool value = false) : value_(value) {}
  constexpr operator bool() const { return value_; }

 private:
  bool value_;
};

}  // namespace marrowick

template <>
struct std::hash<marrowick::ActorId> {
  std::size_t operator()(marrowick::ActorId actor) const { return actor.value; }
};
