#pragma once

#include <optional>
#include <string>

#include "core/scripting/described.h"

namespace marrowick {

/// What came of something that can fail through no fault of the program.
struct [[nodiscard]] Outcome {
  bool ok = true;
  std::optional<std::string> message;  ///< Why not, in words for the player.

  static Outcome failure(std::string why) { return {false, std::move(why)}; }
  explicit operator bool() const { return ok; }
};

void describe(Fields<Outcome>& fields);

}  // namespace marrowick
