// The parts of the world that a campaign can be played in.

#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/scripting/described.h"

namespace marrowick {

/// Stands for every team of the teams file: the region of a custom game.
inline constexpr std::string_view allRegionsID = "AL";

struct Region {
  std::string id;  ///< As in the teams file: "NA".
  std::string name;
};

/// NA, EU, AS, LA, AF, OC, NT and the custom game, in this order.
std::vector<Region> getRegions();

void describe(Fields<Region>& fields);

}  // namespace marrowick
