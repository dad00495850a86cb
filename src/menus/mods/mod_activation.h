// The pages on which each mod is enabled or disabled, and the button that loads the enabled ones.
// A mod stays loaded until the game restarts.

#pragma once

#include <string_view>

#include "core/outcome.h"
#include "menus/menu_view.h"
#include "widgets/menu/menu_item.h"

namespace marrowick {

inline constexpr int modsPerPage = 10;
inline constexpr double modPageTop = -480;
inline constexpr double modPageSpacing = 8;

/// Fills the menu view's lists of mods.
Outcome findAllMods();

/// The rows of the page that starts with that mod, counted from 1. They lead on to the next page.
MenuItems getActivateModsMenu(int startFrom);
MenuItemPtr getActivateModsButton();

/// Stops at the first mod that fails.
void onActivateAllMods(const PointerEvent& click);
void showModLoadingResult(const ModLoadingResult& result, std::string_view title,
                          std::string_view details);

}  // namespace marrowick
