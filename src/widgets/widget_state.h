// What the widgets keep between calls: the text entry, the menu tree and the screen being
// inspected. The application owns it, so that a restart starts them afresh.

#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "widgets/inspection.h"

namespace marrowick {

struct MenuItem;
struct TextInputDialog;

/// All that this folder remembers. The application installs it.
struct WidgetState {
  WidgetState();

  std::shared_ptr<TextInputDialog> textInput;
  std::shared_ptr<MenuItem> menuItems;
  /// The nodes above the one that a search of the menus looks at now: a script can make a node an
  /// item of itself or of its items.
  std::vector<const MenuItem*> menusSearched;
  std::optional<InspectedScreen> inspected;
};

/// The start-up step that follows the making of the overlay layers: builds the notices, and has the
/// text entry report to the dialog.
void createOverlays();

}  // namespace marrowick
