/*
 * Assembles the "Modding" node and can take the player straight to its list of mods at launch.
 * Building the items runs the search for mods, and its outcome decides whether the activation node
 * holds the mod pages or an error text. The stored launch choice is written by the row built here
 * and read back by openLaunchMenu, which replays the clicks a player would make.
 */
#include "menus/mods/modding_menu.h"

#include "core/lists.h"
#include "core/log.h"
#include "core/scripting/moddable.h"
#include "core/translate.h"
#include "engine/engine.h"
#include "engine/services/desktop.h"
#include "menus/mods/mod_activation.h"
#include "menus/mods/mod_report.h"
#include "menus/mods/mod_upload.h"
#include "menus/settings/stored_settings.h"
#include "widgets/menu/menu_actions.h"

namespace marrowick {
namespace {

constexpr std::string_view launchMenuKey = "launchMenu";
// These numbers are both what is saved and the positions in launchMenuRow's list of values, so the
// list and the constants must change together.
constexpr int launchInMainMenu = 0;
constexpr int launchInModding = 1;

MenuItemPtr activationNode() {
  const std::string label = tr("Activate mods");
  // Must come before the items are built, as the page size check and the rows use what the search
  // found.
  const Outcome search = findAllMods();
  const MenuItemPtr node = search
                               ? menuItem({.label = label,
                                           .showLabel = length(engine().mods) <= modsPerPage,
                                           .top = modPageTop,
                                           .spacing = modPageSpacing,
                                           .items = getActivateModsMenu(1)})
                               : createErrorMenu(label, tr("ERROR: Failed loading mods") + "\n\n" +
                                                            search.message.value_or(""));
  // Set on the error node too, so openLaunchMenu also reaches a failed search and the player sees
  // its message.
  node->isActivateModsMenu = true;
  return node;
}

MenuItemPtr launchMenuRow() {
  return menuItem(
      {.label = tr("Show at start", "which menu to show when the game is launched from Steam"),
       .values = std::vector{tr("Main menu"),
                             tr("Modding", "Custom modifications of game made by players.")},
       .value = storedSetting(launchMenuKey, launchInMainMenu),
       .wrap = true,
       .onValueChange = onMenuLaunchMenu});
}

}  // namespace

MenuItems getModMenu() {
  MODDABLE(getModMenu);
  // On a Steam Deck the workshop page opens without minimizing the game, and the folder and upload
  // entries are left out.
  const bool hasDesktop = !isRunningOnSteamDeck();
  MenuItems items{workshopPageItem(tr("Browse mods on Steam"), "workshop", hasDesktop),
                  activationNode(), launchMenuRow()};
  if (hasDesktop) {
    items.push_back(menuItem({.label = tr("Create your mods"),
                              .onClick = [] { rkOpenDirectory(GameFolder::mods, true); },
                              .hint = getDirOpenHint()}));
    // Has to follow activationNode, whose search the upload page depends on.
    items.push_back(getUploadNode());
  }
  items.push_back(backItem());
  return items;
}

MenuItemPtr createErrorMenu(std::string_view label, std::string_view text) {
  MODDABLE(createErrorMenu, label, text);
  // Keeps its own copy of the text, because the view may no longer be valid when the panel is
  // prepared.
  const auto showText = [text = std::string(text)](MenuItem& node, ActorId panel) {
    const ActorId status = createLayer(panel, "mod load status");
    // The rows start below the measured text: a height of 100 gives -380 + 100 + 30 = -250.
    node.top = belowReport(setTextBlock(status, text, reportTop));
  };
  return menuItem({.label = std::string(label),
                   .showLabel = false,
                   .prepare = showText,
                   .items = {backItem()}});
}

void onMenuLaunchMenu(const MenuItem& row) {
  MODDABLE(onMenuLaunchMenu, row);
  saveSetting(launchMenuKey, row.value);
}

void openLaunchMenu() {
  const int launchMenu = storedSetting(launchMenuKey, launchInMainMenu);
  rkLog("INFO: launch menu = ", launchMenu);
  if (launchMenu != launchInModding) return;
  const auto [activation, modding] = findMenuItem(*mainMenuTree(), &MenuItem::isActivateModsMenu);
  if (!activation) return;
  // The parent is opened first and the list of mods second, as a player would do it.
  modding->onClick({.actor = modding->button1});
  activation->onClick(keyboardClick(activation->button1));
  engine().isInModdingMenu = true;
}

ButtonTooltip getDirOpenHint() {
  MODDABLE(getDirOpenHint);
  return {tr("Show the directory with files"),
          tr("If the game is full screen you might need to switch to file explorer window "
             "manually.")};
}

}  // namespace marrowick
