/*
 * Carries out the buttons for the window, display, scaling mode, debugger and folders, and writes
 * the hints beside them. A button that applies something finds its values through `rowBeside`,
 * which looks up rows by key in the menu that holds the button, so those keys must match the
 * strings used here. The values are saved first, and only then does the game restart or quit.
 */
#include "menus/settings/system_settings.h"

#include <array>
#include <stdexcept>

#include <fmt/core.h>

#include "core/lists.h"
#include "core/scripting/moddable.h"
#include "core/text.h"
#include "core/translate.h"
#include "engine/lifecycle.h"
#include "engine/scene/display.h"
#include "engine/services/desktop.h"
#include "engine/storage/storage.h"
#include "menus/settings/settings_menu.h"
#include "menus/settings/stored_settings.h"
#include "widgets/menu/menu_actions.h"

namespace marrowick {
namespace {

// The position in this list is the value of the row "dpiIndex", so the two must keep the same
// order.
constexpr std::array dpiModes{"", "permonitor", "permonitorv2"};

/// Throws when the button's menu has no such row.
const MenuItem& rowBeside(ActorId button, std::string_view key) {
  const auto node = actor2menu(button, *mainMenuTree()).node;
  const Nullable<MenuItem> row = node ? getSubitem4key(*node, key) : nullptr;
  // A row without a list of values is refused too, because the callers need a value that was
  // chosen from one.
  if (!row || !row->values) {
    throw std::invalid_argument(fmt::format("the menu has no toggle row \"{}\"", key));
  }
  return *row;
}

// Gives the number written in the chosen label, not its position: values of "1280" and "1920" at
// position 1 give 1920. A position outside the list and a label that is no number both end in the
// same error.
int shownNumber(const MenuItem& row) {
  const std::optional<int> number = row.value >= 0 && row.value < length(*row.values)
                                        ? parseInt((*row.values)[row.value])
                                        : std::nullopt;
  if (!number) {
    throw ScriptError(
        fmt::format("the menu row \"{}\" shows no number at its value {}", row.label, row.value));
  }
  return *number;
}

void switchDebugger(bool on) {
  saveSetting(Storage::debuggerKey, on);
  rkRestartEngine();
}

void openFolderAndGoBack(GameFolder folder, const PointerEvent& click) {
  rkOpenDirectory(folder, true);
  onMenuGoToParent(click);
}

}  // namespace

void onMenuBorderlessFullscreen() {
  MODDABLE(onMenuBorderlessFullscreen);
  // `onMenuApplyGraphics` sets "fullscreen2" back to 0, so the last of the two buttons pressed
  // decides.
  saveSettings({{"needConfirmGfxChange2", 1}, {"fullscreen2", 1}});
  rkRestartEngine();
}

void onMenuApplyGraphics(const PointerEvent& click) {
  MODDABLE(onMenuApplyGraphics, click);
  const int fullscreen = rowBeside(click.actor, "fullscreen").value;
  // All the rows are looked up before `saveSettings` is entered. If one is missing or shows no
  // number, the exception leaves the stored settings as they were.
  saveSettings({{"fullscreen2", 0},
                {"fullscreenModified2", fullscreen},
                {"windowBorder2", rowBeside(click.actor, "border").value},
                {"windowW2", shownNumber(rowBeside(click.actor, "w"))},
                {"windowH2", shownNumber(rowBeside(click.actor, "h"))}});
  // Only the value 1 asks for a confirmation. Other values leave the stored flag alone.
  if (fullscreen == 1) saveSetting("needConfirmGfxChange2", 1);
  rkRestartEngine();
}

void onMenuApplyDisplay(const PointerEvent& click) {
  MODDABLE(onMenuApplyDisplay, click);
  saveSetting("useDisplay", rowBeside(click.actor, "useDisplay").value);
  rkRestartEngine();
}

void onMenuDebuggerEnable() {
  MODDABLE(onMenuDebuggerEnable);
  switchDebugger(true);
}

void onMenuDebuggerDisable() {
  MODDABLE(onMenuDebuggerDisable);
  switchDebugger(false);
}

void onMenuApplyDPI(const PointerEvent& click) {
  MODDABLE(onMenuApplyDPI, click);
  const int mode = rowBeside(click.actor, "dpiIndex").value;
  // Checked before anything is stored. With three modes, 0 to 2 pass.
  if (mode < 0 || mode >= length(dpiModes)) {
    throw ScriptError(fmt::format("onMenuApplyDPI: there is no scaling mode {}", mode));
  }
  // This only stores the name. The `saveSetting` that follows also writes it to the disk, so it
  // has to come second. Mode 1 stores "permonitor" and the number 1.
  storageSettings([mode] { rkStoreString("dpi", dpiModes.at(mode)); });
  saveSetting("dpiIndex", mode);
  rkQuit();
}

std::vector<std::string> getDisplayList() {
  MODDABLE(getDisplayList);
  std::vector<std::string> displays;
  for (int index = 0; index < rkGetNumberOfDisplays(); ++index) {
    const auto [bounds, name] = rkGetDisplayInfo(index);
    // The label counts from 1 but the position from 0, so position 0 reads like "1. Name
    // [1920x1080]". The position is what "useDisplay" stores.
    displays.push_back(fmt::format("{}. {} [{}x{}]", index + 1, name, bounds.w, bounds.h));
  }
  return displays;
}

void onMenuOpenAssets(const PointerEvent& click) {
  MODDABLE(onMenuOpenAssets, click);
  openFolderAndGoBack(GameFolder::assets, click);
}

void onMenuOpenSettings(const PointerEvent& click) {
  MODDABLE(onMenuOpenSettings, click);
  openFolderAndGoBack(GameFolder::settings, click);
}

void onMenuOpenModsDir(const PointerEvent& click) {
  MODDABLE(onMenuOpenModsDir, click);
  openFolderAndGoBack(GameFolder::mods, click);
}

void onMenuTeamEditor() {
  MODDABLE(onMenuTeamEditor);
  // Unlike the other folder buttons, this one leaves the menu where it is.
  rkOpenDirectory(GameFolder::teams, true);
}

ButtonTooltip getManualRestartHint() {
  MODDABLE(getManualRestartHint);
  // Shares only the heading with the restart hint, whose text promises a restart that does not
  // happen here.
  return {getRestartHint().heading, tr("The game will close and you need to launch it again.")};
}

ButtonTooltip getDebuggerHint() {
  MODDABLE(getDebuggerHint);
  return {tr("!!! WARNING !!!"),
          tr("Do not enable the debugger if you use mods from people you do not know. It switches "
             "off the sandbox that keeps mods away from the rest of your computer.") +
              "\n\n" + getRestartHint().text};
}

ButtonTooltip getTeamsFileOpenHint() {
  MODDABLE(getTeamsFileOpenHint);
  // Colours a name, then sets the colour for the text that follows it.
  const auto marked = [](const std::string& name) {
    return "[color:#FFD700]" + name + "[color:#cccccc]";
  };
  // The names are put in after the translation, so a translator can move the placeholders about in
  // the sentence.
  std::string where = tr("To find [FILE], use the option [OPTION] of the menu [MENU].");
  where = stringReplaceAll(where, "[FILE]", marked("custom-teams.txt"));
  where = stringReplaceAll(where, "[OPTION]",
                           marked(tr("Engine and Files", "developer settings menu")));
  where = stringReplaceAll(where, "[MENU]", marked(tr("Settings", "game settings")));
  return {tr("Opens the file in text editor"),
          tr("If the game is full screen you might need to switch to window manually.") + "\n\n" +
              where};
}

}  // namespace marrowick
