// The players' positions, as cards and rankings abbreviate them.

#pragma once

#include <string>

namespace marrowick {

/// "C", "PF", "SF", "SG" or "PG", and "T" for the team.
std::string getPositionString(int position);

}  // namespace marrowick
