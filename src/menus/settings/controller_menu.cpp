/*
 * Builds a page of binding rows for each connected controller, and keeps labels, badges and saved
 * bindings in step with the player's changes. A click goes through onMenuSetKey, which finds the
 * row and its page in the main menu, then clears the binding or starts a wait. The wait for a
 * controller input lives in the engine's configuringController, and starting another or leaving
 * the page by its back item ends it. Keyboard rows share the click handler but keep their wait in
 * the keyboard's own state.
 */
#include "menus/settings/controller_menu.h"

#include "core/log.h"
#include "core/scripting/moddable.h"
#include "core/text.h"
#include "core/translate.h"
#include "engine/audio.h"
#include "engine/engine.h"
#include "engine/input/controller_mapping.h"
#include "engine/input/controllers.h"
#include "engine/input/keyboard.h"
#include "engine/scene/actors.h"
#include "widgets/menu/menu_actions.h"
#include "widgets/menu/menu_layout.h"
#include "widgets/menu/menu_rows.h"
#include "widgets/sounds.h"

namespace marrowick {
namespace {

// The position in the list is cast to and from IconStyle, so the names must keep the order of that
// enum.
MenuItemPtr iconStyleRow(IconStyle style) {
  return menuItem(
      {.label = tr("Icon style", "for game controller icons like XBox"),
       .height = 62,
       .font = keyboardConfigFont(),
       .values = std::vector<std::string>{"XBox", "Nintendo Switch", "PS5", "PS4", "Steam Deck"},
       .value = static_cast<int>(style),
       .wrap = true,
       .onValueChange = onMenuChangeIconStyle,
       .buttonSize = 58,
       .rightButtonOffX = -30});
}

// The action is the text that bindings are stored under, and it also selects the row's glyph. The
// label is only for display.
MenuItemPtr bindingRow(std::string label, std::string action) {
  return menuItem({.label = std::move(label),
                   .onClick = onMenuSetKey,
                   .height = 58,
                   .configureJoystick = std::move(action)});
}

// The node carries the controller's guid, and the rows do not: their handlers get it from the
// parent node.
MenuItemPtr controllerNode(const ConnectedController& controller, IconStyle style) {
  return menuItem(
      {.label = controller.name,
       .pill = Pill{},
       .top = -500,
       .spacing = 8,
       .items = {iconStyleRow(style), bindingRow(tr("Up", "move up"), "DPUP"),
                 bindingRow(tr("Down", "move down"), "DPDOWN"),
                 bindingRow(tr("Left", "move to the left"), "DPLEFT"),
                 bindingRow(tr("Right", "move to the right"), "DPRIGHT"),
                 bindingRow(tr("Confirm", "confirm some action"), "A"),
                 bindingRow(tr("Cancel", "give up on some action"), "B"),
                 bindingRow(tr("Main deck", "deck of cards"), "RB"),
                 bindingRow(tr("Draw pile", "pile of cards to be drawn"), "RT"),
                 bindingRow(tr("Discard pile", "discarded cards"), "LT"),
                 bindingRow(tr("Remove pile", "removed cards"), "LB"),
                 bindingRow(tr("End turn"), "Y"),
                 bindingRow(tr("Pause menu", "Menu that shows up when you pause the game"),
                            "START"),
                 backItem(onMenuExitControllerConfig)},
       .guid = controller.guid,
       .iconStyle = style});
}

Nullable<MenuItem> findControllersNode() {
  return findMenuItem(*mainMenuTree(), &MenuItem::isControllerMainMenu).item;
}

/// Null when the player has bound nothing on that controller.
ControllerBindings* ownBindings(std::string_view guid) {
  const auto record = controllers().find(guid);
  // A record may exist without codes, as getControllerMenu creates one just to store the name.
  // Such a controller counts as having no bindings of its own.
  return record != controllers().end() && record->second.codes ? &*record->second.codes : nullptr;
}

/// For a wait, during which the menu may be rebuilt.
auto labelWriter(MenuItemPtr row) {
  // Holds on to the row itself, and checks its label at the time of writing. If a rebuild has
  // removed that label meanwhile, the text is dropped.
  return [row](std::string_view text) {
    if (rkActorExists(row->valueLabel.id)) setMenuKeyLabel(*row, text);
  };
}

/// Has the row that waits for an input, if one does, show its bindings again.
void stopWaitingForInput() {
  // Takes the wait out of the engine before touching the label, so nothing is pending any more
  // once this returns.
  const auto waiting = std::exchange(engine().configuringController, std::nullopt);
  if (!waiting) return;
  const ControllerBindings* bindings = ownBindings(waiting->guid);
  // The label currently holds the prompt, so it is restored from the stored bindings, or to a dash
  // if the controller has none.
  waiting->setLabel(bindings ? getHumanCodes(*bindings, waiting->action) : "-");
}

void waitForInput(const MenuItemPtr& row, const MenuItemPtr& node) {
  // Only one wait is kept, so the earlier row must get its bindings back before its entry is
  // overwritten. This also comes before the new prompt, which it would otherwise replace when the
  // same row is clicked twice.
  stopWaitingForInput();
  setMenuKeyLabel(*row, tr("Press a button or push a stick"));
  engine().configuringController = {.guid = node->guid,
                                    .action = *row->configureJoystick,
                                    .setLabel = labelWriter(row),
                                    .parent = toValue(node),
                                    .menuitem = toValue(row)};
}

void clearInputs(const MenuItem& row, const std::string& guid) {
  ControllerBindings* bindings = ownBindings(guid);
  if (!bindings) return;
  const std::string action = *row.configureJoystick;
  // Bindings map an input to an action, so several inputs may lead to the same one. Erasing by
  // action removes them all: with two inputs bound to "A", both go.
  std::erase_if(*bindings, [&](const auto& binding) { return binding.second == action; });
  rkLog("REMOVING:", action);
  saveController(guid);
  stopWaitingForInput();
  // Comes after the wait has ended, since ending it may write to this same row.
  setMenuKeyLabel(row, "");
  updateControllerPills();
}

void waitForKey(const MenuItemPtr& row) {
  const KeyAction action = *row->configureKeyboard;
  // Reads the keys when it is called, not when the wait starts, so a new key has to be in the list
  // by then. It also saves them, which means that a wait that never calls it changes nothing on
  // disk.
  const auto showKeys = [action, setLabel = labelWriter(row)] {
    setLabel(join(keyboard()[action].keys, ", "));
    saveKeyboardSetting(action);
    rkPlaySound(sounds::knock);
  };
  setMenuKeyLabel(*row, tr("Press a key", "on the keyboard"));
  keyboard().isConfiguring = {action, showKeys};
}

void clearKeys(const MenuItem& row) {
  const KeyAction action = *row.configureKeyboard;
  // Empties the whole list, however many keys the action had, and saves that at once.
  keyboard()[action].keys.clear();
  saveKeyboardSetting(action);
  setMenuKeyLabel(row, "");
}

}  // namespace

MenuItems getControllerMenu() {
  MODDABLE(getControllerMenu);
  MenuItems nodes;
  for (const ConnectedController& controller : rnGetControllers()) {
    const IconStyle style = getIconStyleIndex(controller.guid, controller.name);
    // Adds a record for a controller seen for the first time, and otherwise just refreshes the
    // name.
    controllers()[controller.guid].name = controller.name;
    nodes.push_back(controllerNode(controller, style));
  }
  nodes.push_back(backItem());
  return nodes;
}

void recreateControllerMenu() {
  MODDABLE(recreateControllerMenu);
  const auto node = findControllersNode();
  if (!node) return;
  rkLog("RECREATING CONTROLLER MENU -------------------------");
  rebuildMenu(*node, getControllerMenu());
  // The rebuilt nodes start with blank badges, so the counts have to be filled in again.
  updateControllerPills();
}

void updateControllerPills() {
  MODDABLE(updateControllerPills);
  const auto node = findControllersNode();
  if (isTouchUI() || !node) return;

  int incomplete = 0;
  for (const MenuItemPtr& controller : MenuItems(node->items)) {
    // Entries without a guid or a badge do not take part in the count.
    if (controller->guid.empty() || !controller->pill) continue;
    const int unbound = getUnconfiguredControllerSettings(controller->guid);
    setPill(*controller->pill, std::to_string(unbound));
    // Counts controllers, not inputs. With 3 inputs unbound on one and none on another, their own
    // badges say 3 and 0, and the total is 1.
    if (unbound > 0) ++incomplete;
  }
  // The badges on the way to the controllers lead the player there.
  findMenuItem(*mainMenuTree(), [incomplete](const MenuItem& item) {
    // The search is used as a walk: the predicate writes to the badges it passes and answers true
    // at the controllers node, where the walk ends.
    if (item.pill) setPill(*item.pill, std::to_string(incomplete));
    return item.isControllerMainMenu;
  });
}

void onMenuSetKey(const PointerEvent& click) {
  MODDABLE(onMenuSetKey, click);
  const auto [row, node] = actor2menu(click.actor, *mainMenuTree());
  if (!row) {
    rkLog("ERROR: Cannot find menu item:", click.actor);
    rnSetError(ErrorLevel::fault, "Cannot find menu item");
    return;
  }
  // The second button of a row clears it, and a click on anything else in the row starts a wait.
  const bool clears = click.actor == row->button2;
  if (row->configureKeyboard) return clears ? clearKeys(*row) : waitForKey(row);
  if (row->configureJoystick) {
    return clears ? clearInputs(*row, node->guid) : waitForInput(row, node);
  }
}

void onMenuChangeIconStyle(const MenuItem& row) {
  MODDABLE(onMenuChangeIconStyle, row);
  const auto node = parentMenu(row);
  if (!node) return;
  node->iconStyle = static_cast<IconStyle>(row.value);
  for (const MenuItemPtr& binding : MenuItems(node->items)) {
    if (!binding->iconID || !binding->configureJoystick) continue;
    // Changes the images in place, so the page need not be rebuilt and its bindings stay as they
    // are.
    rkSetImage(binding->iconID, controllerGlyph(node->iconStyle, *binding->configureJoystick));
  }
  // Has to precede the save, which is given just the guid and so depends on the stored record.
  controllers()[node->guid].gfx = getIconFolder(node->iconStyle);
  saveController(node->guid);
}

void onMenuExitControllerConfig(const PointerEvent& click) {
  MODDABLE(onMenuExitControllerConfig, click);
  // Ends the wait before the page is left, so that no later input is taken for a row that is out
  // of sight.
  stopWaitingForInput();
  onMenuGoToParent(click);
}

}  // namespace marrowick
