// The terminal from which the game was launched.

#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace marrowick {

void printLine(std::string_view line);

/// Shows the debugger's prompt and waits for a line. Nothing at the end of the input.
std::optional<std::string> promptForLine();

}  // namespace marrowick
