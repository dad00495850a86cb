/*
 * Names the fields under which scripts reach an `Outcome`.
 */
#include "core/outcome.h"

#include "core/scripting/fields.h"

namespace marrowick {

void describe(Fields<Outcome>& fields) {
  fields.spread();
  fields.add("ok", &Outcome::ok);
  fields.add("message", &Outcome::message);
}

}  // namespace marrowick
