// The four kinds of row in a menu, and the texts on them that change.

#pragma once

#include <string>
#include <string_view>

#include "widgets/key_icons.h"
#include "widgets/menu/menu_item.h"

namespace marrowick {

/// Between the parts of a row, and around its texts.
inline constexpr double rowGap = 20;
/// What the arrows of a toggle row are smaller than the row is high.
inline constexpr double arrowInset = 10;

struct RowPlace {
  double centreY = 0;
  double width = 0;
  double labelColumn = 0;
  double valueColumn = 0;
};

/// Makes the row of `item` in the panel of `node`.
void createMenuRow(MenuItem& item, const MenuItem& node, const RowPlace& place);

/// Shows a toggle row's value.
void setMenuItemValueLabel(const MenuItem& item);
/// Shows, on a binding row, what is bound.
void setMenuKeyLabel(const MenuItem& item, std::string_view text);
/// An empty text or "0" hides it.
void setPill(const Pill& pill, std::string_view text);

std::string keyboardConfigFont();
std::string modListFont();

}  // namespace marrowick
