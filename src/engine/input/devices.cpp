/*
 * Fills the callback slots of the installed pointer, key and joystick devices, so that what they
 * report reaches the input handlers. Pointer reports are packed into a PointerEvent on the way,
 * and drags are first turned into wheel amounts. The devices are looked up when
 * connectInputDevices runs, so they have to be installed by then.
 */
#include "engine/input/devices.h"

#include "core/installed.h"
#include "engine/engine.h"
#include "engine/input/controllers.h"
#include "engine/input/keyboard.h"
#include "engine/input/pointer.h"
#include "engine/input/screen_hooks.h"
#include "engine/input/swipe.h"
#include "platform/input/key_device.h"
#include "platform/input/pointer_device.h"
#include "platform/scene/timeline.h"

namespace marrowick {
namespace {

PointerDevice::Callback passTo(void (*callback)(const PointerEvent&)) {
  return [callback](ActorId actor, Point position) { callback({actor, position}); };
}

void connect(PointerDevice& pointer) {
  pointer.onEnter = passTo(onMouseIn);
  // Written out because leaving also reports the actor that is entered, which passTo has no
  // argument for.
  pointer.onLeave = [](ActorId actor, Point position, ActorId entered) {
    onMouseOut({.actor = actor, .position = position, .other = entered});
  };
  pointer.onPress = passTo(onClickLeft);
  pointer.onRelease = passTo(onTouchUp);
  pointer.onRightPress = passTo(onClickRight);
  pointer.onWheel = passTo(onMouseWheel);
  // The lambda is mutable so that its own Swipe can change from one drag report to the next. Time
  // is scaled by the timeline: at speed 2, 0.1 seconds count as 0.2. Only vertical movement is
  // used.
  pointer.onDrag = [swipe = Swipe()](ActorId actor, Point pixels, double seconds) mutable {
    const double played = seconds * current<Timeline>().speed();
    onTouchDrag({actor, {0, swipe.wheelAmount(pixels.y / engine().scale, played)}});
  };
}

void connect(KeyDevice& keys) {
  keys.onKeyDown = onKeyDown;
  keys.onTextEdit = [](std::string_view text) { screenHooks().onTextEdit(text); };
  keys.onTextEditEnd = [](bool accepted) { screenHooks().onTextEditEnd(accepted); };
}

void connect(Joysticks& joysticks) {
  joysticks.onConnected = onJoyConnected;
  joysticks.onPressed = onJoyPressed;
  joysticks.onReleased = onJoyReleased;
}

}  // namespace

void connectInputDevices() {
  connect(current<PointerDevice>());
  connect(current<KeyDevice>());
  connect(current<Joysticks>());
}

}  // namespace marrowick
