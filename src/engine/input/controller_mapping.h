// From a controller's code to a controller action such as "A" or "DPLEFT", and on to a `KeyAction`.

#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/input/controller_database.h"
#include "engine/input/key_action.h"

namespace marrowick {

// The database's rows for Xbox controllers that have none of their own.
inline constexpr std::string_view xboxRow = "XBoxSDL2.26.0";
inline constexpr std::string_view xboxRowOnMac = "XBoxSDL2.30mac";

bool isXboxName(std::string_view controllerName);

/// The names under which the database may list the input, in the order to try them.
std::vector<std::string> code2dbValue(ControllerCode code);
std::string sdlCode2action(std::string_view role, bool positive);
std::optional<std::string> code2action(std::string_view guid, ControllerCode code,
                                       std::string_view nameLower);
KeyAction action2key(std::string_view action);
/// The controller action whose glyph stands for `key`.
std::optional<std::string> key2action(KeyAction key);

// For the controller menu.
std::string getHumanCodes(const ControllerBindings& codes, std::string_view action);
std::string code2human(ControllerCode code);
std::optional<std::string> direction2human(int hatDirection);
/// How many of the twelve inputs that the game needs the controller lacks.
int getUnconfiguredControllerSettings(std::string_view guid);
std::string lettersOnly(std::string_view text);

}  // namespace marrowick
