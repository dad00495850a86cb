/*
 * Holds the menu tree's operations: making items, searching them, and describing their fields to
 * scripts. Searches go depth first and answer an item together with the node that holds it.
 * Lookups by actor and by parent are such searches with a different condition, so no item stores a
 * link to its parent. `findMenuItem` keeps the path of nodes it is searching in the widget state,
 * while `searchMenu` works without that shared state.
 */
#include "widgets/menu/menu_item.h"

#include <algorithm>
#include <vector>

#include <fmt/core.h>

#include "core/installed.h"
#include "core/scripting/moddable.h"
#include "widgets/widget_state.h"

namespace marrowick {
namespace {

// The fields that describe a single row: first those that any row may have, then those of toggles,
// bindings and page browsers.
void describeRow(Fields<MenuItem>& fields) {
  fields.add("label", &MenuItem::label);
  fields.add("onClick", &MenuItem::onClick);
  fields.add("np", &MenuItem::np);
  fields.add("height", &MenuItem::height);
  fields.add("x", &MenuItem::x);
  fields.add("group", &MenuItem::group);
  fields.add("font", &MenuItem::font);
  fields.add("labelAlign", &MenuItem::labelAlign);
  fields.add("hint", &MenuItem::hint);
  fields.add("hotkey", &MenuItem::hotkey);
  fields.add("gfx", &MenuItem::gfx);
  fields.add("pill", &MenuItem::pill);
  fields.add("addIcon", &MenuItem::addIcon);
  fields.add("showDuringGame", &MenuItem::showDuringGame);
  fields.add("key", &MenuItem::key);

  fields.add("values", &MenuItem::values);
  fields.add("value", &MenuItem::value);
  fields.add("wrap", &MenuItem::wrap);
  fields.add("onValueChange", &MenuItem::onValueChange);
  fields.add("wheelHint", &MenuItem::wheelHint);
  fields.add("buttonSize", &MenuItem::buttonSize);
  fields.add("rightButtonOffX", &MenuItem::rightButtonOffX);
  fields.add("scrollParentWhenFocused", &MenuItem::scrollParentWhenFocused);

  fields.add("configureKeyboard", &MenuItem::configureKeyboard);
  fields.add("configureJoystick", &MenuItem::configureJoystick);
  fields.add("pageBrowser", &MenuItem::pageBrowser);
  fields.add("hasLeft", &MenuItem::hasLeft);
  fields.add("hasRight", &MenuItem::hasRight);
}

// The fields of an item in its role as a node, followed by the marks that menus find their items
// by.
void describeNode(Fields<MenuItem>& fields) {
  fields.add("showLabel", &MenuItem::showLabel);
  fields.add("top", &MenuItem::top);
  fields.add("spacing", &MenuItem::spacing);
  fields.add("prepare", &MenuItem::prepare);
  fields.add("items", &MenuItem::items);

  fields.add("inGame", &MenuItem::inGame);
  fields.add("isSettings", &MenuItem::isSettings);
  fields.add("isCredits", &MenuItem::isCredits);
  fields.add("isControllerMainMenu", &MenuItem::isControllerMainMenu);
  fields.add("isActivateModsMenu", &MenuItem::isActivateModsMenu);
  fields.add("removeOnSteamDeck", &MenuItem::removeOnSteamDeck);
  fields.add("slot", &MenuItem::slot);
  fields.add("isEmpty", &MenuItem::isEmpty);
  fields.add("guid", &MenuItem::guid);
  fields.add("iconStyle", &MenuItem::iconStyle);
}

/// The search of `findMenuItem` without a mod's replacement, for the field `parent`: reading a
/// field must not call a replacement, which may read that very field again.
FoundMenuItem searchMenu(MenuItem& node, const std::function<bool(MenuItem&)>& condition) {
  // A copy, because the condition may change the list.
  for (const MenuItemPtr& item : MenuItems(node.items)) {
    // `shared_from_this` needs a node that is owned by a shared pointer, as those from `menuItem`
    // are.
    if (condition(*item)) return {item, node.shared_from_this()};
    if (FoundMenuItem found = searchMenu(*item, condition)) return found;
  }
  return {};
}

}  // namespace

// The order of the tests decides when several fields are set: a page browser comes before a
// binding, and a binding before a toggle. A list of values makes a toggle even when it is empty.
RowKind MenuItem::kind() const {
  if (pageBrowser) return RowKind::pageBrowser;
  if (configureKeyboard || configureJoystick) return RowKind::binding;
  return values ? RowKind::toggle : RowKind::button;
}

MenuItemPtr menuItem(MenuItem item) {
  return std::make_shared<MenuItem>(std::move(item));
}

// Answers a reference to the pointer in the widget state, so assigning to it replaces the whole
// tree.
MenuItemPtr& mainMenuTree() {
  return current<WidgetState>().menuItems;
}

FoundMenuItem findMenuItem(MenuItem& node, const std::function<bool(MenuItem&)>& condition) {
  MODDABLE(findMenuItem, node, condition);
  // Tested before the walk, so that a missing function is reported even for a node without items.
  if (!condition) throw ScriptError("it is given no function to test the items with");
  std::vector<const MenuItem*>& searched = current<WidgetState>().menusSearched;
  // A node that is already on the path is answered as not found, so a menu that contains itself
  // does not recurse without end. The path is shared, so a condition that starts its own search of
  // a node on it gets nothing either.
  if (std::ranges::find(searched, &node) != searched.end()) return {};
  // Takes the node off the path on every way out, including an exception from the condition. A
  // node left behind would look empty to all later searches.
  struct Descent {
    Descent(std::vector<const MenuItem*>& searched, const MenuItem& node) : searched(searched) {
      searched.push_back(&node);
    }
    ~Descent() { searched.pop_back(); }
    std::vector<const MenuItem*>& searched;
  } const descent(searched, node);
  // A copy, because the condition may change the list.
  for (const MenuItemPtr& item : MenuItems(node.items)) {
    if (condition(*item)) return {item, node.shared_from_this()};
    // The recursion goes through the moddable function, so a replacement also takes effect at the
    // deeper levels.
    if (FoundMenuItem found = findMenuItem(*item, condition)) return found;
  }
  return {};
}

FoundMenuItem actor2menu(ActorId actor, MenuItem& node) {
  MODDABLE(actor2menu, actor, node);
  // Items that are not laid out yet, and rows with one button, hold null ids. A null actor would
  // match the first of them.
  if (!actor) return {};
  return findMenuItem(node, [actor](const MenuItem& item) {
    return item.button1 == actor || item.button2 == actor || item.plate == actor;
  });
}

Nullable<MenuItem> parentMenu(const MenuItem& item) {
  // Items are compared by address, so a copy of an item has no parent. The root is never passed to
  // the condition, and neither is an item outside the main menu, so both give null.
  return searchMenu(*mainMenuTree(), [&](const MenuItem& other) { return &other == &item; }).node;
}

Nullable<MenuItem> getSubitem4key(const MenuItem& node, std::string_view key) {
  MODDABLE(getSubitem4key, node, key);
  // Looks only at the node's direct items, and the first match wins.
  for (const MenuItemPtr& item : node.items) {
    if (item->key == key) return item;
  }
  return nullptr;
}

std::vector<std::string> createNumericRange(int first, int last, int step, std::string_view prefix,
                                            std::string_view suffix) {
  MODDABLE(createNumericRange, first, last, step, prefix, suffix);
  // Far more than any menu shows, and little enough to make at once.
  constexpr std::int64_t mostTexts = 10000;
  std::vector<std::string> texts;
  // Must come before the division below.
  if (step == 0) return texts;
  // From 0 to 100 by 1 this is 101, and from 10 to 1 by -4 it is 3, for 10, 6 and 2. A step that
  // leads away from `last` gives a small or negative count, which passes the limit, and the loop
  // then adds nothing.
  const std::int64_t count = (std::int64_t{last} - first) / step + 1;
  if (count > mostTexts) {
    throw ScriptError(fmt::format("a range holds at most {} numbers, and {} to {} by {} holds {}",
                                  mostTexts, first, last, step, count));
  }
  // The counter has 64 bits, so stepping past a `last` near the limits of `int` cannot overflow
  // and the loop ends.
  for (std::int64_t number = first; step > 0 ? number <= last : number >= last; number += step) {
    texts.push_back(fmt::format("{}{}{}", prefix, number, suffix));
  }
  return texts;
}

void describe(Enumerators<ShowDuringGame>& choices) {
  choices.add("no", ShowDuringGame::no);
  choices.add("instead", ShowDuringGame::instead);
  choices.add("also", ShowDuringGame::also);
}

void describe(Fields<MenuIcon>& fields) {
  fields.add("pic", &MenuIcon::pic);
  fields.add("left", &MenuIcon::left);
  fields.add("scale", &MenuIcon::scale);
  fields.add("offsetX", &MenuIcon::offsetX);
}

void describe(Fields<Pill>& fields) {
  fields.add("id", &Pill::id);
  fields.add("txtID", &Pill::txtID);
  fields.addFieldsOf(&Pill::at);
}

void describe(Fields<ValueLabel>& fields) {
  fields.add("id", &ValueLabel::id);
  fields.addFieldsOf(&ValueLabel::at);
  fields.add("w", &ValueLabel::w);
}

// Joins both halves with the actors that the layout fills in.
void describe(Fields<MenuItem>& fields) {
  describeRow(fields);
  describeNode(fields);
  fields.add("panelID", &MenuItem::panelID);
  fields.add("button1", &MenuItem::button1);
  fields.add("button2", &MenuItem::button2);
  fields.add("plate", &MenuItem::plate);
  fields.add("iconID", &MenuItem::iconID);
  fields.add("valueLabel", &MenuItem::valueLabel);
  // Found by searching the main menu at each reading, so it stays right when items are moved, at
  // the cost of a walk through the tree.
  fields.addComputed("parent", parentMenu);
  fields.allowExtras(&MenuItem::extras);
}

void describe(Fields<FoundMenuItem>& fields) {
  fields.spread();
  fields.add("item", &FoundMenuItem::item);
  fields.add("node", &FoundMenuItem::node);
}

}  // namespace marrowick
