/*
 * Handles the input of the menus: it steps values, opens and leaves panels, and routes keys.
 * Handlers start from an actor, look up its item and node in the main menu tree, and then switch
 * panels or change the item. Moving between panels goes through `changePanel`, which also applies
 * the in-game visibility of the rows, and the focus is moved only after that. Clicks, the wheel
 * and the sideways keys all change a value through `changeMenuItemValue`, which keeps it in range
 * and notifies the item.
 */
#include "widgets/menu/menu_actions.h"

#include <algorithm>
#include <cmath>

#include "core/lists.h"
#include "core/log.h"
#include "core/scripting/moddable.h"
#include "core/translate.h"
#include "engine/audio.h"
#include "engine/engine.h"
#include "engine/input/focus.h"
#include "engine/input/pointer.h"
#include "engine/scene/actors.h"
#include "widgets/menu/menu_rows.h"
#include "widgets/sounds.h"

namespace marrowick {
namespace {

FoundMenuItem findInMainMenu(ActorId actor) {
  return actor2menu(actor, *mainMenuTree());
}

/// The node above the one whose panel holds the actor.
Nullable<MenuItem> findMenuAbove(ActorId actor) {
  // `found.node` is the node whose panel holds the actor, so its parent is one level further up.
  // For an actor on the root's own panel the answer is null.
  const FoundMenuItem found = findInMainMenu(actor);
  return found ? parentMenu(*found.node) : nullptr;
}

void changePanel(const MenuItem& from, const MenuItem& to) {
  // Hiding comes first, so that a call with the same node twice leaves its panel visible.
  // `showOnlyMenu` needs this when it is given the root.
  rkSetVisible(from.panelID, false);
  rkSetVisible(to.panelID, true);
  setMenuItemVisibility(to);
}

/// Answers whether the menu that has the focus has an item for Esc.
bool pressEscapeItem() {
  const FoundMenuItem focused = findInMainMenu(inputFocus());
  if (!focused) return false;
  // A copy, because the click may rebuild the list that is being walked.
  for (const MenuItemPtr& item : MenuItems(focused.node->items)) {
    if (item->hotkey != KeyAction::esc || !rkIsVisible(item->button1)) continue;
    rkPlaySound(sounds::disappear);
    item->onClick(keyboardClick(item->button1));
    return true;
  }
  return false;
}

void stepFocusedToggle() {
  const FoundMenuItem focused = findInMainMenu(inputFocus());
  if (!focused || !focused.item->values) return;
  rkPlaySound(sounds::tick);
  onMenuToggle (*focused.item)(keyboardClick(inputFocus()));
}

}  // namespace

void changeMenuItemValue(MenuItem& item, int delta) {
  MODDABLE(changeMenuItemValue, item, delta);
  if (!item.values || item.values->empty()) return;
  const int last = length(*item.values) - 1;
  // The sum is made in 64 bits, so a large `delta` cannot overflow. Passing an end wraps to the
  // other end and drops the rest: with five values, 3 plus 5 gives 0 if the item wraps, and 4 if
  // it does not.
  std::int64_t wanted = std::int64_t{item.value} + delta;
  if (wanted > last) wanted = item.wrap ? 0 : last;
  if (wanted < 0) wanted = item.wrap ? last : 0;
  if (wanted == item.value) return;

  item.value = static_cast<int>(wanted);
  setMenuItemValueLabel(item);
  // A copy, so that a handler which replaces `onValueChange` does not destroy the function that is
  // running.
  if (const auto notify = item.onValueChange) notify(item);
}

EventHandler onMenuToggle(MenuItem& item) {
  MODDABLE(onMenuToggle, item);
  // The shared pointer keeps the row alive for as long as the handler exists. Any actor but the
  // right button counts as a step down.
  return [row = item.shared_from_this()](const PointerEvent& click) {
    changeMenuItemValue(*row, click.actor == row->button2 ? 1 : -1);
  };
}

void onMenuMouseWheel(const PointerEvent& event) {
  MODDABLE(onMenuMouseWheel, event);
  const FoundMenuItem found = findInMainMenu(event.actor);
  if (!found) return;
  // A swipe comes in fractions, of which even the smallest is a step.
  const double amount = event.position.x != 0 ? event.position.x : event.position.y;
  // The limit is applied before the cast, since a double beyond the range of `int` has no defined
  // conversion. An amount of -0.3 becomes one step down, 2.4 becomes three steps up, and 0 changes
  // nothing.
  constexpr double mostSteps = 10000;
  const int steps = static_cast<int>(std::min(mostSteps, std::ceil(std::abs(amount))));
  changeMenuItemValue(*found.item, amount < 0 ? -steps : steps);
}

void onMenuDescend(const PointerEvent& event) {
  MODDABLE(onMenuDescend, event);
  const FoundMenuItem found = findInMainMenu(event.actor);
  // An item without a panel has nothing to descend into, so the click leaves the menu as it is.
  if (!found || !found.item->panelID) return;
  changePanel(*found.node, *found.item);
  focusFirstButton(*found.item, event.isKeyboard);
}

void onMenuGoToParent(const PointerEvent& event) {
  MODDABLE(onMenuGoToParent, event);
  rnSetError(ErrorLevel::notice, "");
  showParentMenu(event.actor);
  engine().isInModdingMenu = false;
  if (const auto above = findMenuAbove(event.actor)) focusFirstButton(*above, event.isKeyboard);
}

void showParentMenu(ActorId actor) {
  MODDABLE(showParentMenu, actor);
  if (const auto above = findMenuAbove(actor)) changePanel(*findInMainMenu(actor).node, *above);
}

void onKeyDownMenu(KeyAction action) {
  MODDABLE(onKeyDownMenu, action);
  if ((isCancel(action) || action == KeyAction::buttonStart) && pressEscapeItem()) return;
  const ActorId focusBefore = inputFocus();
  keyboardNavigation(action);
  const bool isSideways = action == KeyAction::left || action == KeyAction::right;
  // A sideways key first tries to move the focus, and steps the value only if the focus stayed.
  // The direction then comes from the focused button, not from the key.
  if (isSideways && inputFocus() == focusBefore) stepFocusedToggle();
}

void showOnlyMenu(const MenuItem& node) {
  // The condition is never met, so the search visits the items below the root and hides their
  // panels. The root itself is not among them, which is why `changePanel` hides it next.
  findMenuItem(*mainMenuTree(), [](const MenuItem& item) {
    if (item.panelID) rkSetVisible(item.panelID, false);
    return false;
  });
  changePanel(*mainMenuTree(), node);
}

void focusFirstButton(const MenuItem& node, bool isKeyboard) {
  MODDABLE(focusFirstButton, node, isKeyboard);
  if (!node.items.empty()) setInputFocus(node.items.front()->button1, isKeyboard);
  clearTooltips();
}

void setMenuItemVisibility(const MenuItem& node) {
  MODDABLE(setMenuItemVisibility, node);
  for (const MenuItemPtr& item : node.items) {
    if (!item->showDuringGame) continue;
    // Rows marked `no` show only outside a game, and rows marked `instead` or `also` only during
    // one. Rows without a mark are left alone.
    const bool isForGame = item->showDuringGame != ShowDuringGame::no;
    // The holder, so that a glow that is still lit goes with its button.
    rkSetVisible(rkGetParent(item->button1), isForGame == mainMenuTree()->inGame);
  }
}

std::string backString() {
  MODDABLE(backString);
  return "< " + tr("Back", "back to previous screen");
}

MenuItemPtr backItem(EventHandler onClick) {
  return menuItem({.label = backString(),
                   .onClick = std::move(onClick),
                   .np = std::string(skins::purple),
                   .group = 300,
                   .hotkey = KeyAction::esc});
}

}  // namespace marrowick
