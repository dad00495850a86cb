// The console's "%" commands that look into a running match and cheat in it.

#pragma once

#include "engine/console.h"

namespace marrowick {

std::map<std::string, ConsoleCommands::Command> matchCommands();

}  // namespace marrowick
