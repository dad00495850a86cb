// Lets a mod check that a version is recent enough.

#pragma once

#include <compare>

#include "core/scripting/described.h"

namespace marrowick {

struct Version {
  int major = 0;
  int minor = 0;
  int patch = 0;

  auto operator<=>(const Version&) const = default;
};

bool isVersionBelow(Version version, Version required);

void describe(Fields<Version>& fields);

}  // namespace marrowick
