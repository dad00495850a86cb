// The menus' side of the workshop: its pages, and the upload of a local mod.

#pragma once

#include <string>
#include <string_view>

#include "widgets/menu/menu_item.h"

namespace marrowick {

/// A button that opens the page which "links.txt" has under `linkName`.
MenuItemPtr workshopPageItem(std::string label, std::string_view linkName, bool minimize);
ButtonTooltip getSteamOpenHint();

/// After the search for mods.
MenuItemPtr getUploadNode();
MenuItems getUploadModsMenu();

void updateModStatusLabel(std::string_view text);
/// Shows what the engine knows of the chosen mod's upload.
void onModStatusUpdate();

}  // namespace marrowick
