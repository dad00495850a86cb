// The game controllers that are plugged in, as raw buttons, hats and axes. An input that is held
// down repeats.

#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/scripting/described.h"
#include "platform/input/controller_code.h"

union SDL_Event;

namespace marrowick {

struct ConnectedController {
  std::string guid;
  std::string name;
};

/// The half of an axis that counts.
enum class AxisSide { negative = -1, both = 0, positive = 1 };

class Joysticks {
 public:
  Joysticks();
  ~Joysticks();

  std::vector<ConnectedController> connected() const;

  /// Has the axis count as pressed while it is further than `sensitivity` from its centre. Until
  /// then it is ignored. Arming one half leaves the other as it was.
  void armAxis(std::string_view guid, int axis, int sensitivity, AxisSide limit);

  /// Stops the repeating of the input that is held down.
  void clearRepeat();

  void handle(const SDL_Event& event);
  /// Once a frame.
  void update(double seconds);

  std::function<void(const std::string& guid, bool isConnected)> onConnected;
  std::function<void(const std::string& guid, ControllerCode code)> onPressed;
  std::function<void(const std::string& guid, ControllerCode code)> onReleased;

 private:
  struct Device;
  struct Repeat {
    std::string guid;
    ControllerCode code;
    double secondsLeft;
  };

  Device* find(int instance);
  void connect(int deviceIndex);
  void disconnect(int instance);
  void moveAxis(Device& device, int axis, int position);
  void setHeld(Device& device, ControllerCode code, bool held);

  std::vector<std::unique_ptr<Device>> devices_;
  std::optional<Repeat> repeat_;
  bool hasSearched_ = false;
};

void describe(Fields<ConnectedController>& fields);
void describe(Enumerators<AxisSide>& sides);

}  // namespace marrowick
