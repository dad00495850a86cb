/*
 * Lists the save slots, for playing or for deleting, and carries out the choice. Each row records
 * its slot number and whether a header was found when the list was built, and a click finds that
 * row again through the clicked actor. An empty slot opens the world screen, while a filled one
 * goes through loadGameFromFile to the season screen. After a deletion the lists are rebuilt, so
 * that the rows match the files again.
 */
#include "menus/save_slots.h"

#include "core/log.h"
#include "core/scripting/moddable.h"
#include "core/text.h"
#include "core/translate.h"
#include "engine/engine.h"
#include "engine/input/pointer.h"
#include "engine/scene/actors.h"
#include "engine/scene/transitions.h"
#include "season/progress/saves.h"
#include "widgets/menu/menu_actions.h"
#include "widgets/menu/menu_layout.h"
#include "widgets/navigator.h"
#include "widgets/overlays/notices.h"

namespace marrowick {
namespace {

// A missing header marks the slot as empty and keeps the plain label and default look. The click
// handler follows the purpose of the list, not the state of the slot.
MenuItemPtr slotItem(int slot, bool toDelete) {
  const std::optional<std::string> header = readSlotHeader(slot);
  MenuItem item{.label = tr("Empty save slot"),
                .onClick = toDelete ? onMenuDeleteSlot : onMenuPlaySlot,
                .height = 150,
                .group = 560,
                .slot = slot,
                .isEmpty = !header};
  if (header) {
    item.label = toDelete ? tr("Delete:", "save game file to delete") + " " + *header : *header;
    item.np = toDelete ? skins::red : skins::brown;
    item.font = fonts::twenty4;
    item.labelAlign = Align::left;
  }
  return menuItem(std::move(item));
}

/// Leaves the list of slots once the next screen has covered it.
void closeSlotListSoon(ActorId slotButton) {
  rkTransition(noActor);
  const Sequence steps;
  rkWait(0.3);
  // Runs after the wait, so it keeps the button's id by value.
  rkExecuteCode([slotButton] { showParentMenu(slotButton); });
}

}  // namespace

MenuItems getSaveSlotMenu(bool toDelete) {
  MODDABLE(getSaveSlotMenu, toDelete);
  MenuItems items;
  for (int slot = 1; slot <= saveSlotCount; ++slot) items.push_back(slotItem(slot, toDelete));
  // The nested list is built with true and so gets no delete entry of its own, which ends the
  // recursion.
  if (!toDelete) {
    items.push_back(menuItem({.label = tr("Delete saves"),
                              .np = std::string(skins::red),
                              .group = 300,
                              .items = getSaveSlotMenu(true)}));
  }
  items.push_back(backItem());
  return items;
}

void recreateSaveSlotsMenu() {
  MODDABLE(recreateSaveSlotsMenu);
  const MenuItemPtr tree = mainMenuTree();
  // The slots are found by position: they must stay under the first item of the main menu.
  if (!tree || tree->items.empty() || !tree->items.front()) {
    throw ScriptError("the main menu has no items, and the slots are the first one's");
  }
  const MenuItemPtr play = tree->items.front();
  // Rebuilding the play list also renews the delete list nested in it.
  rebuildMenu(*play, getSaveSlotMenu(false));
  engine().saveSlotsChanged = false;
}

void onMenuPlaySlot(const PointerEvent& click) {
  MODDABLE(onMenuPlaySlot, click);
  const auto item = actor2menu(click.actor, *mainMenuTree()).item;
  if (!item) return;
  rkSetScale(click.actor, 1);
  rkLog("Starting game on save slot", item->slot);
  // Set before the paths split, so a new campaign and a loaded one both have their slot.
  engine().saveSlot = item->slot;
  clearTooltips();
  rnSetError(ErrorLevel::notice, "");

  // Goes by what was recorded when the row was built, not by a fresh look at the file.
  if (item->isEmpty) {
    closeSlotListSoon(click.actor);
    navigator().openWorldScreen(false, click.isKeyboard);
    engine().showMissingMods.clear();
  } else {
    // The list closes from the success callback, so after a failed load the player stays on it
    // with the error line.
    loadGameFromFile(getSlotFileName(item->slot),
                     [button = click.actor] { closeSlotListSoon(button); });
  }
}

void onMenuDeleteSlot(const PointerEvent& click) {
  MODDABLE(onMenuDeleteSlot, click);
  const auto item = actor2menu(click.actor, *mainMenuTree()).item;
  if (!item) return;
  rnSetError(ErrorLevel::notice, "");
  rkLog("Deleting save slot", item->slot);
  // On failure the lists stay as they are, and the player is told which file to remove by hand.
  if (!deleteSave(item->slot)) {
    const std::string advice = tr("Deleting failed.\nPlease remove the [filename] file manually.");
    rnSetError(ErrorLevel::notice,
               stringReplaceAll(advice, "[filename]", getSlotFileName(item->slot), 1));
    return;
  }
  showOnlyMenu(*mainMenuTree());
  focusFirstButton(*mainMenuTree(), click.isKeyboard);
  recreateSaveSlotsMenu();
}

void loadGameFromFile(std::string_view fileName, const std::function<void()>& onSuccess) {
  MODDABLE(loadGameFromFile, fileName, onSuccess);
  engine().isTeamEditor = false;
  showLoadingMessage();
  if (const Outcome loaded = loadGame(fileName); !loaded) {
    rnSetError(ErrorLevel::notice, loaded.message.value_or(""));
    return;
  }
  // Runs only after a successful load and before the screen changes, which lets a caller start
  // closing its menu first.
  if (onSuccess) onSuccess();
  rkLog("Saved game loaded. Showing season screen...");
  navigator().resumeCampaign();
}

}  // namespace marrowick
