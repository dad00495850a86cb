// The lists of save slots behind "Play": a slot starts a campaign, resumes one, or is deleted.

#pragma once

#include <functional>
#include <string_view>

#include "widgets/menu/menu_item.h"

namespace marrowick {

MenuItems getSaveSlotMenu(bool toDelete);
/// Reads the slots' headers again.
void recreateSaveSlotsMenu();

void onMenuPlaySlot(const PointerEvent& click);
void onMenuDeleteSlot(const PointerEvent& click);

/// Opens the campaign's season screen, or says on the error line why it cannot. `onSuccess`, which
/// may be empty, runs before the screen opens.
void loadGameFromFile(std::string_view fileName, const std::function<void()>& onSuccess);

}  // namespace marrowick
