/*
 * Lists the installed mods, lets the player switch them on or off page by page, and loads the
 * enabled ones. findAllMods fills engine().mods, from which getActivateModsMenu builds its rows,
 * so the search has to come first. A row's change goes both to that list, which onActivateAllMods
 * reads, and to the stored settings, which the next search reads. The outcome appears on the panel
 * of the button that was pressed.
 */
#include "menus/mods/mod_activation.h"

#include <algorithm>

#include <fmt/core.h>

#include "core/lists.h"
#include "core/log.h"
#include "core/scripting/moddable.h"
#include "core/text.h"
#include "core/translate.h"
#include "engine/engine.h"
#include "engine/services/mods.h"
#include "engine/storage/storage.h"
#include "menus/mods/mod_report.h"
#include "menus/settings/stored_settings.h"
#include "widgets/menu/menu_actions.h"
#include "widgets/menu/menu_rows.h"

namespace marrowick {
namespace {

constexpr double detailsTop = -190;
constexpr LabelStyle resultTitle{
    .at = {0, reportTop}, .align = Align::centre, .wrapWidth = reportWrap};

std::string enabledKey(const std::string& uid) {
  // findAllMods reads the setting under this key and modRow writes it, so both must build it here.
  return "mod_" + uid;
}

/// Ten of these fit on a page.
MenuItemPtr compactRow(MenuItem row) {
  row.font = modListFont();
  row.height = 62;
  row.buttonSize = 58;
  row.rightButtonOffX = -8;
  return menuItem(std::move(row));
}

MenuItemPtr pageBrowserRow(int first, int last, int total) {
  std::string caption =
      tr("Mods [FIRST]-[LAST] of [TOTAL]", "mods 1-10 of 68, etc. browsing many items");
  // The numbers go in after translation, so a language may put the placeholders in any order.
  caption = stringReplaceAll(caption, "[FIRST]", std::to_string(first));
  caption = stringReplaceAll(caption, "[LAST]", std::to_string(last));
  caption = stringReplaceAll(caption, "[TOTAL]", std::to_string(total));
  // The next page is built here as this row's submenu, so all later pages are made at once. With
  // 25 mods and ten to a page, 1-10 holds 11-20, which holds 21-25; there last equals total and
  // the nesting ends.
  return compactRow({.label = caption,
                     .pageBrowser = true,
                     .hasLeft = first > 1,
                     .hasRight = last < total,
                     .showLabel = false,
                     .top = modPageTop,
                     .spacing = modPageSpacing,
                     .items = last < total ? getActivateModsMenu(last + 1) : MenuItems()});
}

MenuItemPtr modRow(int index) {
  const ListedMod& mod = engine().mods.at(index);
  // By its id, since a search for mods made while the page is open may list them anew.
  const auto enable = [uid = mod.uid](const MenuItem& row) {
    const auto listed =
        std::ranges::find_if(engine().mods, [&](const ListedMod& each) { return each.uid == uid; });
    // If a new search no longer lists the mod, only the stored setting changes.
    if (listed != engine().mods.end()) listed->enabled = row.value == 1;
    storageSettings([&] {
      rkStoreInt(row.key, row.value);
      rkStorageSaveSettings();
    });
  };
  // The value is an index into values, so false shows Disabled and true Enabled, and enable
  // compares with 1 for the same reason.
  MenuItem row{
      .label = mod.name,
      .key = enabledKey(mod.uid),
      .values = std::vector{tr("Disabled", "option turned off"), tr("Enabled", "option turned on")},
      .value = mod.enabled,
      .wrap = true,
      .onValueChange = enable};
  if (mod.isSteam) row.addIcon = {.pic = "icons/steam", .left = true, .scale = 0.8, .offsetX = 12};
  return compactRow(std::move(row));
}

void prepareResultPanel(MenuItem& node, ActorId panel) {
  const Label title = createLabel(panel, tr("Loading"), resultTitle);
  // The row below starts under the title's measured height.
  node.top = belowReport(title.size);
  // Filed by panel because each page has its own activating button, and onActivateAllMods has to
  // find the labels of the one pressed.
  menuView().modLoadingResult[panel] = {title.actor, createLayer(panel, "mod load detail")};
}

}  // namespace

Outcome findAllMods() {
  MODDABLE(findAllMods);
  // Emptied before the search, so after a failure both lists are empty rather than out of date.
  engine().mods.clear();
  engine().modsLocal.clear();
  rkModsInit();
  const ModSearch search = rkModsLoad();
  if (!search.ok) {
    rkLog("MOD ERROR:", search.error);
    return Outcome::failure(search.error);
  }

  rkLog("MODS: Found", search.count, "mods.");
  for (int index = 0; index < search.count; ++index) {
    const ModInfo mod = rkModInfo(index);
    // A mod with no stored setting counts as enabled.
    const bool enabled = storedSetting(enabledKey(mod.uniqueID), 1) == 1;
    // Each mod is added in the order of its index, since onActivateAllMods hands its position in
    // this list to rkModLoad. Skipping or sorting entries here would load the wrong mods.
    engine().mods.push_back({mod.name, mod.uniqueID, mod.isSteam, enabled});
    if (!mod.isSteam) engine().modsLocal.push_back({mod.name, mod.shortDir});
  }
  return {};
}

MenuItems getActivateModsMenu(int startFrom) {
  MODDABLE(getActivateModsMenu, startFrom);
  const int total = length(engine().mods);
  // The upper limit is total + 1, so without mods first is 1 and last is 0. No mod rows are added
  // then, and only the activating button and the way back remain.
  const int first = std::clamp(startFrom, 1, total + 1);
  const int last = std::min(first + modsPerPage - 1, total);
  MenuItems rows{getActivateModsButton()};
  if (total > modsPerPage) rows.push_back(pageBrowserRow(first, last, total));
  for (int number = first; number <= last; ++number) rows.push_back(modRow(number - 1));
  rows.push_back(backItem());
  return rows;
}

MenuItemPtr getActivateModsButton() {
  MODDABLE(getActivateModsButton);
  return menuItem({.label = tr("Activate all enabled mods"),
                   .onClick = onActivateAllMods,
                   .showLabel = false,
                   .prepare = prepareResultPanel,
                   .items = {backItem()}});
}

void onActivateAllMods(const PointerEvent& click) {
  MODDABLE(onActivateAllMods, click);
  const auto button = actor2menu(click.actor, *mainMenuTree()).item;
  if (!button) return;
  const auto panel = menuView().modLoadingResult.find(button->panelID);
  // A script can call this with the actor of another menu item, whose panel has no result labels.
  if (panel == menuView().modLoadingResult.end()) {
    throw ScriptError(
        fmt::format("the item \"{}\" is not the one that activates the mods", button->label));
  }
  // Copies, since the mods that are about to run may change the menus.
  const ModLoadingResult result = panel->second;
  onMenuDescend(click);

  const std::vector<ListedMod> mods = engine().mods;
  std::vector<std::string> loaded;
  for (int index = 0; index < length(mods); ++index) {
    const ListedMod& mod = mods[index];
    if (!mod.enabled) continue;
    // The first failure ends the run: mods after it are not tried, while those before it stay
    // loaded and stay in modsLoaded. The report then names only the one that failed.
    if (const ModLoading loading = rkModLoad(index); !loading.ok) {
      const std::string error = loading.error.value_or("");
      showModLoadingResult(result, tr("Error while loading mod!"), mod.name + "\n\n" + error);
      rkLog("MOD ERROR:", error);
      return;
    }
    rkLog("MOD Loaded:", mod.name);
    engine().modsLoaded.insert(mod.name);
    loaded.push_back(mod.name);
  }
  // With no mod enabled this still reports success, with a count of 0 and no names.
  showModLoadingResult(result,
                       nf(length(loaded), "Success! # mod loaded.", "Success! # mods loaded."),
                       join(loaded, "\n"));
}

void showModLoadingResult(const ModLoadingResult& result, std::string_view title,
                          std::string_view details) {
  MODDABLE(showModLoadingResult, result, title, details);
  // The style is the one prepareResultPanel used, so the new title stands where "Loading" stood.
  setLabel(result.title, title, resultTitle);
  setTextBlock(result.details, details, detailsTop);
}

}  // namespace marrowick
