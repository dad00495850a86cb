// The first screen. It is built once, and lies below the others while a campaign is played.

#pragma once

#include "widgets/menu/menu_item.h"

namespace marrowick {

inline constexpr std::string_view gameVersion = "Marrowick v2.5.5";

/// Once, before start-up: gives the engine what it asks of the menus.
void hookMenuScreen();

void createMainMenu();
MenuItemPtr getTeamEditorMenu();

void onMenuAchievements(const PointerEvent& click);
void onMenuQuit();

}  // namespace marrowick
