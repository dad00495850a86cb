// `splitString` as scripts have it. A mod may replace it, and the console splits its lines with it
// so that the replacement reaches them too. The game's files keep to `splitString` of "text.h".

#pragma once

#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace marrowick {

/// An empty separator answers the text itself.
std::variant<std::vector<std::string>, std::string> splitStringForScripts(
    std::string_view text, std::string_view separator);

}  // namespace marrowick
