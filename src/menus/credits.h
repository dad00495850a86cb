// The credits, which scroll up the screen and back for as long as the player watches.

#pragma once

#include <string>
#include <string_view>

#include "widgets/menu/menu_item.h"

namespace marrowick {

inline constexpr std::string_view makerName = "Pellavoss";

/// The engine's credit, without a version.
std::string poweredBy();

MenuItemPtr getCreditsMenu();
/// Fills the panel of that item, once the main menu is laid out.
void createCredits();

void onMenuCredits(const PointerEvent& click);

}  // namespace marrowick
