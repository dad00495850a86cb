// An operation that only passes its arguments on to a service of the platform is one line:
//
//   FORWARD(rkSetPosition, Scene::setPosition);
//
// It has the method's signature, and scripts can call and replace it like any other operation. In
// a header the line declares it; "forwards.cpp" includes that header and so defines it.

#pragma once

#include <type_traits>

#include "core/ids.h"

namespace marrowick::detail {

template <class Method>
struct Forwarded;

template <class Result, class Owner, class... Parameters>
struct Forwarded<Result (Owner::*)(Parameters...)> {
  using Service = Owner;
  using Call = std::conditional_t<std::is_same_v<Result, bool>, Flag, Result>(Parameters...);
};

template <class Result, class Owner, class... Parameters>
struct Forwarded<Result (Owner::*)(Parameters...) const>
    : Forwarded<Result (Owner::*)(Parameters...)> {};

}  // namespace marrowick::detail

#ifndef FORWARD
#define FORWARD(name, method) extern ::marrowick::detail::Forwarded<decltype(&method)>::Call& name
#endif
