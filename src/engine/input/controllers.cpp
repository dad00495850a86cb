/*
 * Turns what the joystick layer reports into game input. When a controller connects, its database
 * row says which axes to arm; one without codes that looks like an Xbox controller first gets a
 * copy of the Xbox row. When an input is pressed, the row turns its code into an action, which
 * becomes a key action and goes to the same handler that keys use. Glyphs, auto play, the input
 * lock and a pending rebinding come first, in that order, so the screen gets just the presses that
 * pass them all.
 */
#include "engine/input/controllers.h"

#include "core/log.h"
#include "core/scripting/moddable.h"
#include "core/text.h"
#include "core/translate.h"
#include "engine/input/controller_mapping.h"
#include "engine/input/keyboard.h"
#include "engine/input/locks.h"
#include "engine/input/screen_hooks.h"
#include "engine/scene/display.h"
#include "engine/services/desktop.h"

namespace marrowick {
namespace {

// These apply where a controller's row sets no sensitivity of its own.
constexpr int usualStickSensitivity = 13000;
constexpr int switchStickSensitivity = 17500;
constexpr int usualTriggerSensitivity = 200;

// Replaces the controller's row with the platform's Xbox row, keeping only a glyph style that its
// own row had set. If the database has no such Xbox row, nothing changes.
void adoptXboxLayout(const std::string& guid) {
  const auto row = controllers().find(rkGetPlatform() == "Mac" ? xboxRowOnMac : xboxRow);
  if (row == controllers().end()) return;
  // A copy, since the glyphs set below are for this controller and must not alter the shared Xbox
  // row.
  Controller layout = row->second;
  rkLog("No controller config, but seems to be XBox compatible. Applying XBox settings...");
  if (const std::optional<std::string> glyphs = controllers()[guid].gfx) {
    rkLog("Applying controller glyphs from config.");
    layout.gfx = glyphs;
  }
  controllers()[guid] = std::move(layout);
}

void armTrigger(std::string_view guid, const Controller& controller, int axis,
                std::string_view role) {
  rkControllerAxis(guid, axis, getTriggerSensitivity(controller), AxisSide::positive, role);
}

// Codes that are not axes need no arming. "LT" and "RT" watch the positive side at trigger
// sensitivity; other actions watch both sides of the axis at stick sensitivity.
void armBoundAxis(std::string_view guid, const Controller& controller, ControllerCode code,
                  std::string_view action) {
  const ControllerInput input = decodeControllerInput(code);
  if (input.kind != ControllerInput::Kind::axis) return;
  if (action == "LT" || action == "RT") {
    armTrigger(guid, controller, input.number, action);
  } else {
    rkControllerAxis(guid, input.number, getStickSensitivity(controller), std::nullopt, action);
  }
}

// The controller comes by value, so both loops walk their own copy even if the row in the database
// changes meanwhile.
void armAxes(std::string_view guid, const Controller controller) {
  for (const auto& [input, role] : controller.links) {
    const auto [axis, limit] = getAxisIndex(input);
    if (!axis) continue;
    // The link's sign narrows a stick: "+a2" for "leftx" arms just the positive side of axis 2,
    // while "a2" arms both sides. A trigger ignores the sign.
    if (isStick(role)) rkControllerAxis(guid, *axis, getStickSensitivity(controller), limit, role);
    if (isTrigger(role)) armTrigger(guid, controller, *axis, role);
  }
  if (!controller.codes) return;
  for (const auto& [code, action] : *controller.codes) armBoundAxis(guid, controller, code, action);
}

// The style is worked out from the name once and kept in the row, where later presses find it.
// Without a style or a name, the input type stays as it is.
void showGlyphsOf(const std::string& guid) {
  const std::optional<std::string> name = controllers()[guid].name;
  if (!controllers()[guid].gfx && name) {
    controllers()[guid].gfx = getIconFolder(getIconStyleIndex(guid, *name));
  }
  if (const std::optional<std::string> glyphs = controllers()[guid].gfx) setInputType(*glyphs);
}

// Needs a pending rebinding, which the caller has checked. The exchange ends it at once, so a
// refused code leaves nothing pending and the next press is ordinary input again.
void finishRebinding(ControllerCode code) {
  const ControllerRebinding row = *std::exchange(engine().configuringController, std::nullopt);
  std::optional<ControllerBindings>& codes = controllers()[row.guid].codes;
  if (!codes) codes.emplace();
  // An existing entry is left alone and returned. If the code already means "A", rebinding it to
  // "B" gets "A" back and is refused, while binding it to "A" again passes.
  if (codes->emplace(code, row.action).first->second != row.action) {
    row.setLabel(
        tr("Already used! Clear it first.", "Controller input like buttons, sticks, etc."));
    return;
  }
  row.setLabel(getHumanCodes(*codes, row.action));
  saveController(row.guid);
  screenHooks().updateControllerPills();
}

}  // namespace

std::optional<std::string> rkGetControllerName(std::string_view guid) {
  MODDABLE(rkGetControllerName, guid);
  for (const ConnectedController& controller : rnGetControllers()) {
    if (controller.guid == guid) return controller.name;
  }
  return std::nullopt;
}

// The role goes to the log and to mods but not to the platform, which gets only the axis, the
// sensitivity and the side. No limit means both sides.
void rkControllerAxis(std::string_view guid, int axis, int sensitivity,
                      std::optional<AxisSide> limit, std::string_view role) {
  MODDABLE(rkControllerAxis, guid, axis, sensitivity, limit, role);
  rkLog("Set axis:", guid, axis, sensitivity, toValue(limit), role);
  rnControllerAxis(guid, axis, sensitivity, limit.value_or(AxisSide::both));
}

// The axis is the number between the 'a' and a '~' or the end, and a leading sign gives the side.
// So "-a3~" is axis 3 on its negative side, and "a3" is axis 3 on both. Without an 'a' the axis
// stays empty, which tells armAxes to skip the input.
AxisInput getAxisIndex(std::string_view inputName) {
  MODDABLE(getAxisIndex, inputName);
  const std::size_t mark = inputName.find('a');
  if (mark == std::string_view::npos) return {};
  const std::string_view number = inputName.substr(mark + 1);
  AxisInput input{.axis = parseInt(number.substr(0, number.find('~')))};
  if (inputName.starts_with('+')) input.limit = AxisSide::positive;
  if (inputName.starts_with('-')) input.limit = AxisSide::negative;
  return input;
}

bool isStick(std::string_view role) {
  MODDABLE(isStick, role);
  return role == "leftx" || role == "lefty" || role == "rightx" || role == "righty";
}

bool isTrigger(std::string_view role) {
  MODDABLE(isTrigger, role);
  return role == "lefttrigger" || role == "righttrigger";
}

int getStickSensitivity(const Controller& controller) {
  MODDABLE(getStickSensitivity, controller);
  return controller.stickSens.value_or(rkGetPlatform() == "NSwitch" ? switchStickSensitivity
                                                                    : usualStickSensitivity);
}

int getTriggerSensitivity(const Controller& controller) {
  MODDABLE(getTriggerSensitivity, controller);
  return controller.triggerSens.value_or(usualTriggerSensitivity);
}

void onJoyConnected(const std::string& guid, bool isConnected) {
  MODDABLE(onJoyConnected, guid, isConnected);
  rkLog("Controller:", guid, "connected:", isConnected);
  const Controller* known = matchController(guid);
  if (isConnected) {
    // A row with codes is used as it is. One without codes is replaced if the name is an Xbox one,
    // and this must come before arming, which reads the row's links and codes.
    if (known && known->codes) {
      rkLog("Controller config detected. Applying settings...");
    } else if (isXboxName(rkGetControllerName(guid).value_or(""))) {
      adoptXboxLayout(guid);
    }
    // The test keeps the indexing from adding an empty row for an unknown controller.
    if (controllers().contains(guid)) armAxes(guid, controllers()[guid]);
  }
  // A controller's menu lies two levels deep, and must not be rebuilt under the player.
  if (!engine().isInModdingMenu) {
    screenHooks().backOutOfMenu();
    screenHooks().backOutOfMenu();
  }
  screenHooks().recreateControllerMenu();
}

void onJoyPressed(const std::string& guid, ControllerCode code) {
  MODDABLE(onJoyPressed, guid, code);
  if (isTouchUI()) return;
  // Comes before the checks below, so the hints follow the controller in hand even when its press
  // goes no further.
  showGlyphsOf(guid);
  if (screenHooks().checkStopAutoPlay() || isInputLocked()) return;
  // A press on another controller does not end the rebinding; it goes on as ordinary input.
  if (engine().configuringController && engine().configuringController->guid == guid) {
    return finishRebinding(code);
  }
  const auto action = code2action(guid, code, toLower(controllers()[guid].name.value_or("")));
  if (!action) return;
  rkSetMouseVisible(false);
  // Calls the screen's handler directly, not through onKeyDown, so the keyboard's own tooltip and
  // rebinding steps do not apply here.
  keyboard().keyDown(action2key(*action));
}

void onJoyReleased(const std::string& guid, ControllerCode code) {
  // The game has no use for it, but a mod may.
  MODDABLE(onJoyReleased, guid, code);
}

void describe(Fields<AxisInput>& fields) {
  fields.add("axis", &AxisInput::axis);
  fields.add("limit", &AxisInput::limit);
  fields.spread();
}

}  // namespace marrowick
