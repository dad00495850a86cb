// The game's side of the developer's console.

#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/forward.h"
#include "platform/console/console.h"
#include "platform/input/key_device.h"

namespace marrowick {

FORWARD(rnOpenConsole, Console::open);
FORWARD(rnConsoleAdd, Console::add);
FORWARD(rkSetConsoleOffsetY, Console::setOffsetY);
FORWARD(rnSetConsoleOffsetY, Console::setOffsetY);
inline constexpr int escapeKeyCode = 27;
/// As if the key with this code had been pressed.
FORWARD(rnPressKey, KeyDevice::pressKeyCode);

/// The "%" commands beside help, log and logoff, by their word.
struct ConsoleCommands {
  using Command = std::function<void(const std::vector<std::string>& arguments)>;
  std::map<std::string, Command> byWord;
};

/// Runs a line that began with "%". Each single space starts an argument, even an empty one.
void consoleCommand(std::string_view text);

/// Prints `count` lines of the log into the console, newest first, leaving out the newest
/// `offsetStart`.
void printLog(std::optional<int> offsetStart = {}, std::optional<int> count = {});

}  // namespace marrowick
