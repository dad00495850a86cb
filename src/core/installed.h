// How long-lived state is reached. Whoever owns an `Installed<T>` makes its T the one that
// `current<T>()` answers, for as long as it lives. The application owns one of each; a test owns
// the few it needs.

#pragma once

#include <stdexcept>
#include <string>
#include <typeinfo>
#include <utility>

namespace marrowick {

namespace detail {
template <class T>
inline T* installed = nullptr;
}

/// Owns an `Implementation` and installs it as the current `T`.
template <class T, class Implementation = T>
class Installed {
 public:
  template <class... Arguments>
  explicit Installed(Arguments&&... arguments)
      : value_(std::forward<Arguments>(arguments)...),
        previous_(std::exchange(detail::installed<T>, &value_)) {}
  ~Installed() { detail::installed<T> = previous_; }

  Installed(const Installed&) = delete;
  Installed& operator=(const Installed&) = delete;

  Implementation& operator*() { return value_; }
  Implementation* operator->() { return &value_; }

 private:
  Implementation value_;
  T* previous_;
};

/// For the few services that the game can do without.
template <class T>
T* currentIfAny() {
  return detail::installed<T>;
}

template <class T>
T& current() {
  if (!detail::installed<T>) [[unlikely]] {
    throw std::logic_error(std::string("not available now: ") + typeid(T*).name());
  }
  return *detail::installed<T>;
}

}  // namespace marrowick
