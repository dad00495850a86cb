/*
 * Turns a tree of menu items into panels, rows and the links that the keys follow. `createMenuUI`
 * prepares a panel and its title, and `createRows` then measures all rows before it creates the
 * first, because rows of one group share their widths. Nodes with items of their own get their
 * panels in the same pass, by recursion. Measuring also raises row heights and fills in default
 * handlers, so it must come before placing. `rebuildMenu` empties a panel and runs the same steps
 * on it again.
 */
#include "widgets/menu/menu_layout.h"

#include <algorithm>

#include <fmt/core.h>

#include "core/scripting/moddable.h"
#include "engine/input/links.h"
#include "engine/scene/actors.h"
#include "engine/scene/transitions.h"
#include "widgets/menu/menu_actions.h"
#include "widgets/menu/menu_rows.h"
#include "widgets/screen.h"

namespace marrowick {
namespace {

constexpr double titleGap = 30;
constexpr double columnWrap = 900;
constexpr double captionWrap = 1800;
constexpr double captionPadding = 60;
constexpr double bindingsWidth = 600;

/// Answers the text's width, and makes the row high enough for it.
double fitText(MenuItem& item, std::string_view font, std::string_view text, double wrapWidth) {
  const Size size = measureText(font, text, wrapWidth);
  // The height only grows, so the tallest of a row's texts decides it.
  item.height = std::max(item.height, size.h + rowGap);
  return size.w;
}

void widen(double& width, double needed) {
  width = std::max(width, needed);
}

/// Widens the group's columns for the row, and answers the width that the row needs with them.
double measureRow(MenuItem& item, GroupWidth& group) {
  // A row is measured with the group's columns as they are by then. If an earlier row needed a
  // label column of 300 and this one only 200, its total still counts 300.
  switch (item.kind()) {
    case RowKind::binding: {
      const double buttons = 2 * (item.height - arrowInset) + arrowInset;
      widen(group.labelColumn, fitText(item, keyboardConfigFont(), item.label, columnWrap));
      widen(group.valueColumn, bindingsWidth);
      return 2 * rowGap + group.labelColumn + buttons + group.valueColumn;
    }
    case RowKind::toggle:
      widen(group.labelColumn, fitText(item, item.font, item.label, columnWrap));
      // Every value is measured, not only the current one, so that the column has room for
      // whatever the toggle steps to.
      for (const std::string& value : *item.values) {
        widen(group.valueColumn, fitText(item, item.font, value, columnWrap));
      }
      // The height is read after the texts have been fitted, since they may have raised it and the
      // buttons take their size from it.
      return 4 * rowGap + group.labelColumn + group.valueColumn + 2 * (item.height - arrowInset);
    case RowKind::button:
    case RowKind::pageBrowser: break;
  }
  return fitText(item, item.font, item.label, captionWrap) + captionPadding;
}

void createRows(const MenuItem& node, double top) {
  // Besides the widths, this settles the heights that the loop below adds up.
  const std::map<double, GroupWidth> widths = getMaxWidth(node.items);
  double mainMenuSlot = 0;
  for (const MenuItemPtr& item : MenuItems(node.items)) {
    if (item->showDuringGame == ShowDuringGame::no) mainMenuSlot = top;
    // The row goes back to the place of the last `no` row, as only one of the two is shown at a
    // time. With a `no` row at -380, a height of 85 and a spacing of 12, the next row would start
    // at -283, but an `instead` row starts at -380 again.
    if (item->showDuringGame == ShowDuringGame::instead) top = mainMenuSlot;
    const GroupWidth& group = widths.at(item->group);
    // Rows are placed by their vertical middle: one that starts at -380 and is 85 high gets
    // -337.5.
    createMenuRow(*item, node,
                  {top + item->height / 2, group.total, group.labelColumn, group.valueColumn});
    if (!item->items.empty()) createMenuUI(*item);
    top += item->height + node.spacing;
  }
}

void linkRowButtons(const MenuItems& items) {
  std::vector<ActorId> leftColumn;
  std::vector<ActorId> rightColumn;
  bool hasRightColumn = false;
  for (const MenuItemPtr& item : items) {
    if (!item->button1) continue;
    leftColumn.push_back(item->button1);
    // A row with a single button stands in both columns, so that neither has a gap there.
    rightColumn.push_back(item->button2 ? item->button2 : item->button1);
    if (item->kind() != RowKind::button) hasRightColumn = static_cast<bool>(item->button2);
    // A panel's only button must have links too, or the keys would take its focus for a lost one.
    links().try_emplace(item->button1);
    if (item->button2) linkLeftToRight({item->button1, item->button2});
  }
  linkTopToBottom(leftColumn);
  if (hasRightColumn) linkTopToBottom(rightColumn);
}

/// Removes the panels that were made for the nodes among `items`, at any depth.
void removePanels(const MenuItems& items) {
  for (const MenuItemPtr& item : items) {
    // The panels of deeper nodes hang under the menu screen and not under this panel, so each has
    // to be removed by itself.
    removePanels(item->items);
    if (!item->panelID) continue;
    clearLinks(item->panelID);
    // Hidden at once, whatever time the transition takes to remove it.
    rkSetVisible(item->panelID, false);
    actorTransition(item->panelID, [&] { transitionRemoveActor(item->panelID); });
  }
}

}  // namespace

void createMenuUI(MenuItem& node, ActorId panel) {
  MODDABLE(createMenuUI, node, panel);
  node.panelID = panel ? panel : rkCreateActor(screenRoot(ScreenId::menu), node.label + " menu");
  // Panels start hidden, and opening a menu is what shows them.
  rkSetVisible(node.panelID, false);
  // A copy, so that the function survives if it replaces `prepare` on its own node.
  if (const auto prepare = node.prepare) prepare(node, node.panelID);

  // Read only now, because `prepare` may have changed it.
  double top = node.top;
  if (node.showLabel) {
    const LabelStyle title{.at = {0, top}, .align = Align::centre, .wrapWidth = 1600};
    top += createLabel(node.panelID, node.label, title).size.h + titleGap;
  }
  createRows(node, top);
  linkRowButtons(node.items);
}

void rebuildMenu(MenuItem& node, MenuItems items) {
  // Remembered here, because `createMenuUI` hides the panel.
  const bool wasVisible = rkIsVisible(node.panelID);
  // Needs the old items, which hold the ids of the nested panels, so it must run before they are
  // replaced.
  removePanels(node.items);
  clearLinks(node.panelID);
  rkRemoveChildren(node.panelID);
  node.items = std::move(items);
  createMenuUI(node, node.panelID);
  rkSetVisible(node.panelID, wasVisible);
}

std::map<double, GroupWidth> getMaxWidth(const MenuItems& items) {
  MODDABLE(getMaxWidth, items);
  std::map<double, GroupWidth> groups;
  for (const MenuItemPtr& item : items) {
    setItemDefaults(*item);
    // The first item of a group creates it with the group's number as the least width. In group
    // 380, a button with a caption 400 wide raises the total to 460.
    GroupWidth& group = groups.try_emplace(item->group, GroupWidth{item->group}).first->second;
    widen(group.total, measureRow(*item, group));
  }
  return groups;
}

// Each row is laid out by the widths of its group.
SCRIPT_ANSWER(getMaxWidth, [](const std::map<double, GroupWidth>& answer, const MenuItems& items) {
  // `createRows` looks up the group of each item with `at`, which throws if it is missing. An
  // answer from a script is therefore checked for all of them here.
  const auto hasGroup = [&](const MenuItemPtr& item) { return answer.contains(item->group); };
  const auto missing = std::ranges::find_if_not(items, hasGroup);
  return missing == items.end()
             ? std::string()
             : fmt::format("expected the widths of group {}, which an item is in",
                           (*missing)->group);
});

void setItemDefaults(MenuItem& item) {
  MODDABLE(setItemDefaults, item);
  // Only a missing handler is filled in, so a caller's own `onClick` stays.
  if (!item.onClick) item.onClick = onMenuDescend;
}

void describe(Fields<GroupWidth>& fields) {
  fields.add("total", &GroupWidth::total);
  // Scripts get the two columns as a list, the label's width first.
  fields.addComputed("columns", [](const GroupWidth& group) {
    return std::vector{group.labelColumn, group.valueColumn};
  });
}

}  // namespace marrowick
