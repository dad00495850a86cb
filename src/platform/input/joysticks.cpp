/*
 * Turns SDL's joystick events into presses, releases and repeats of controller codes. Events find
 * their open device by instance id; buttons, hat directions and armed axis halves then meet in
 * `setHeld`, which compares them with the codes that the device holds and calls back on a change.
 * It also starts the one repeat that all controllers share, which `update` counts down.
 */
#include "platform/input/joysticks.h"

#include <algorithm>
#include <map>
#include <set>

#include <SDL.h>

#include "core/scripting/fields.h"

namespace marrowick {
namespace {

constexpr double secondsBeforeRepeat = 0.4;
constexpr double secondsBetweenRepeats = 0.12;
// With a sensitivity of 16000, a press needs a position above 16000 and lasts until it is back at
// 12000 or nearer the centre.
constexpr double releaseShare = 0.75;

std::string guidOf(SDL_Joystick* joystick) {
  char text[sizeof(SDL_JoystickGUID) * 2 + 1];
  SDL_JoystickGetGUIDString(SDL_JoystickGetGUID(joystick), text, sizeof text);
  return text;
}

std::string nameOf(SDL_Joystick* joystick) {
  const char* name = SDL_JoystickName(joystick);
  return name ? name : "";
}

}  // namespace

struct Joysticks::Device {
  explicit Device(SDL_Joystick* opened)
      : joystick(opened, SDL_JoystickClose), identity{guidOf(opened), nameOf(opened)} {}

  std::unique_ptr<SDL_Joystick, void (*)(SDL_Joystick*)> joystick;
  ConnectedController identity;
  std::map<ControllerCode, int> sensitivities;  ///< Of the armed halves of axes.
  std::set<ControllerCode> held;
};

// Where the system has no controllers to offer, the game goes on without.
Joysticks::Joysticks() {
  SDL_InitSubSystem(SDL_INIT_JOYSTICK);
}

Joysticks::~Joysticks() {
  // Closes the joysticks while SDL's subsystem still runs; the member itself would be destroyed
  // only after this body.
  devices_.clear();
  SDL_QuitSubSystem(SDL_INIT_JOYSTICK);
}

std::vector<ConnectedController> Joysticks::connected() const {
  std::vector<ConnectedController> list;
  for (const auto& device : devices_) list.push_back(device->identity);
  return list;
}

void Joysticks::armAxis(std::string_view guid, int axis, int sensitivity, AxisSide limit) {
  // Controllers of the same model can share a GUID, so the loop goes on past the first match. One
  // that is connected later starts with no axis armed.
  for (const auto& device : devices_) {
    if (device->identity.guid != guid) continue;
    if (limit != AxisSide::positive) device->sensitivities[axisCode(axis, false)] = sensitivity;
    if (limit != AxisSide::negative) device->sensitivities[axisCode(axis, true)] = sensitivity;
  }
}

void Joysticks::clearRepeat() {
  repeat_.reset();
}

void Joysticks::handle(const SDL_Event& event) {
  switch (event.type) {
    case SDL_JOYDEVICEADDED: return connect(event.jdevice.which);
    case SDL_JOYDEVICEREMOVED: return disconnect(event.jdevice.which);
    case SDL_JOYBUTTONDOWN:
    case SDL_JOYBUTTONUP:
      if (Device* device = find(event.jbutton.which)) {
        setHeld(*device, buttonCode(event.jbutton.button), event.type == SDL_JOYBUTTONDOWN);
      }
      return;
    case SDL_JOYHATMOTION:
      if (Device* device = find(event.jhat.which)) {
        // The value is a set of bits, so a diagonal holds two codes: up and right together give 3,
        // which on hat 1 holds 211 and 212.
        for (const int side : {SDL_HAT_UP, SDL_HAT_RIGHT, SDL_HAT_DOWN, SDL_HAT_LEFT}) {
          setHeld(*device, hatCode(event.jhat.hat, side), (event.jhat.value & side) != 0);
        }
      }
      return;
    case SDL_JOYAXISMOTION:
      if (Device* device = find(event.jaxis.which)) {
        moveAxis(*device, event.jaxis.axis, event.jaxis.value);
      }
      return;
    default: return;
  }
}

void Joysticks::update(double seconds) {
  // SDL announces a controller once, which may have been before a restart.
  if (!std::exchange(hasSearched_, true)) {
    for (int index = 0; index < SDL_NumJoysticks(); ++index) connect(index);
  }
  if (!repeat_ || (repeat_->secondsLeft -= seconds) > 0) return;
  // Set anew rather than added to, so a long frame gives one repeat and no burst.
  repeat_->secondsLeft = secondsBetweenRepeats;
  // A copy, because the callback may clear or replace `repeat_` while it still uses the GUID.
  const Repeat due = *repeat_;
  onPressed(due.guid, due.code);
}

Joysticks::Device* Joysticks::find(int instance) {
  for (const auto& device : devices_) {
    if (SDL_JoystickInstanceID(device->joystick.get()) == instance) return device.get();
  }
  return nullptr;
}

void Joysticks::connect(int deviceIndex) {
  // A controller can come both from the search in `update` and from its event; the instance id
  // keeps it from being opened twice.
  if (find(SDL_JoystickGetDeviceInstanceID(deviceIndex))) return;
  SDL_Joystick* joystick = SDL_JoystickOpen(deviceIndex);
  if (!joystick) return;
  devices_.push_back(std::make_unique<Device>(joystick));
  onConnected(devices_.back()->identity.guid, true);
}

void Joysticks::disconnect(int instance) {
  const Device* gone = find(instance);
  if (!gone) return;
  const std::string guid = gone->identity.guid;
  std::erase_if(devices_, [gone](const auto& device) { return device.get() == gone; });
  if (repeat_ && repeat_->guid == guid) clearRepeat();
  onConnected(guid, false);
}

// Looks at both halves, so that a jump from one end to the other ends one press and starts the
// opposite one, if both are armed.
void Joysticks::moveAxis(Device& device, int axis, int position) {
  for (const bool positive : {false, true}) {
    const ControllerCode code = axisCode(axis, positive);
    const auto armed = device.sensitivities.find(code);
    if (armed == device.sensitivities.end()) continue;
    // A stick that trembles around the threshold is still one press.
    const double threshold = armed->second * (device.held.contains(code) ? releaseShare : 1);
    setHeld(device, code, (positive ? position : -position) > threshold);
  }
}

void Joysticks::setHeld(Device& device, ControllerCode code, bool held) {
  const std::string& guid = device.identity.guid;
  // `insert` and `erase` tell whether the set changed, so a state that is reported again calls
  // nothing. The newest press takes over the repeat, before the callback, so that a `clearRepeat`
  // from there takes effect.
  if (held && device.held.insert(code).second) {
    repeat_ = {guid, code, secondsBeforeRepeat};
    onPressed(guid, code);
  } else if (!held && device.held.erase(code) > 0) {
    if (repeat_ && repeat_->guid == guid && repeat_->code == code) clearRepeat();
    onReleased(guid, code);
  }
}

void describe(Fields<ConnectedController>& fields) {
  fields.add("guid", &ConnectedController::guid);
  fields.add("name", &ConnectedController::name);
}

void describe(Enumerators<AxisSide>& sides) {
  sides.add("negative", AxisSide::negative);
  sides.add("both", AxisSide::both);
  sides.add("positive", AxisSide::positive);
}

}  // namespace marrowick
