#pragma once

namespace marrowick {

/// Points the installed mouse, keys and controllers at the engine's callbacks.
void connectInputDevices();

}  // namespace marrowick
