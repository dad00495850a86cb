// What is known of each game controller: its row of the controller database, and the player's own
// settings for it.

#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "core/scripting/described.h"
#include "platform/input/controller_code.h"

namespace marrowick {

/// The player's own bindings, to controller actions such as "A" and "DPLEFT".
using ControllerBindings = std::map<ControllerCode, std::string>;

struct Controller {
  std::map<std::string, std::string> links;  ///< From the database: "b0" has the role "a".
  std::optional<ControllerBindings> codes;
  std::optional<int> stickSens;
  std::optional<int> triggerSens;
  std::optional<std::string> gfx;  ///< The style of its glyphs: one of `getIconFolder`.
  std::optional<std::string> name;
};

/// By GUID.
using Controllers = std::map<std::string, Controller, std::less<>>;

Controllers& controllers();

/// Answers whether the database could be read.
bool loadControllerMappings();
void loadControllerSettings();
void saveController(const std::string& guid);

/// Compares all but the checksum of the name, which not every GUID carries.
bool isMatchingGUID(std::string_view guid1, std::string_view guid2);
/// The controller's record, which may be a new copy of a matching one; or null.
Controller* matchController(const std::string& guid);

enum class IconStyle { xbox, nintendo, ps5, ps4, steamDeck };

/// The style that the player chose, or else the one that suits the controller.
IconStyle getIconStyleIndex(std::string_view guid, std::string_view name);
/// The style's folder under "input/", which also names its group of actors and its input type.
std::string getIconFolder(IconStyle style);

void describe(Fields<Controller>& fields);
void describe(Enumerators<IconStyle>& styles);

}  // namespace marrowick
