// A file can hold anything. Before a loaded campaign is accepted it must be one that the rules
// could have made, so that nothing after has to doubt an index or a count.

#pragma once

#include <optional>
#include <string>

namespace marrowick {

/// What is wrong with the current season, in words for the log.
std::optional<std::string> findSeasonFault();

}  // namespace marrowick
