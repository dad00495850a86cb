// Game controllers as they are plugged in and pressed. They drive the same handlers as the keys,
// but not in the touch interface, which ignores their presses.

#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/forward.h"
#include "engine/input/controller_database.h"
#include "platform/input/joysticks.h"

namespace marrowick {

FORWARD(rnGetControllers, Joysticks::connected);
FORWARD(rnControllerAxis, Joysticks::armAxis);
FORWARD(rkClearControllerRepeat, Joysticks::clearRepeat);

/// Nothing unless the controller is connected.
std::optional<std::string> rkGetControllerName(std::string_view guid);
void rkControllerAxis(std::string_view guid, int axis, int sensitivity,
                      std::optional<AxisSide> limit, std::string_view role);

/// The axis that an input of the database is, if it is one.
struct AxisInput {
  std::optional<int> axis;
  AxisSide limit = AxisSide::both;
};

AxisInput getAxisIndex(std::string_view inputName);
bool isStick(std::string_view role);
bool isTrigger(std::string_view role);
int getStickSensitivity(const Controller& controller);
int getTriggerSensitivity(const Controller& controller);

// The engine's callbacks.
void onJoyConnected(const std::string& guid, bool isConnected);
void onJoyPressed(const std::string& guid, ControllerCode code);
void onJoyReleased(const std::string& guid, ControllerCode code);

void describe(Fields<AxisInput>& fields);

}  // namespace marrowick
