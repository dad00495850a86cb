/*
 * Compares versions by major, then minor, then patch, so 1.9.5 is below 1.10.0, and a version is
 * not below itself.
 */
#include "engine/version.h"

#include "core/scripting/moddable.h"

namespace marrowick {

bool isVersionBelow(Version version, Version required) {
  MODDABLE(isVersionBelow, version, required);
  return version < required;
}

void describe(Fields<Version>& fields) {
  fields.spread();
  fields.add("major", &Version::major);
  fields.add("minor", &Version::minor);
  fields.add("patch", &Version::patch);
}

}  // namespace marrowick
