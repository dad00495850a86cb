// Turns each node of a menu into a hidden panel with one row for each of its items.

#pragma once

#include <map>

#include "widgets/menu/menu_item.h"

namespace marrowick {

/// Lays out the node and all below it. Without a `panel` it makes one on the menu screen.
void createMenuUI(MenuItem& node, ActorId panel = noActor);

/// Replaces the items of a node that is laid out. Its panel stays as visible as it was.
void rebuildMenu(MenuItem& node, MenuItems items);

/// What the rows of one group share.
struct GroupWidth {
  double total = 0;
  double labelColumn = 0;
  double valueColumn = 0;
};

/// By group. It also raises each item's height to what its texts need.
std::map<double, GroupWidth> getMaxWidth(const MenuItems& items);

void setItemDefaults(MenuItem& item);

void describe(Fields<GroupWidth>& fields);

}  // namespace marrowick
