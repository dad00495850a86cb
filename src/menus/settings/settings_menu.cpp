/*
 * Builds the settings menu as a tree of menu items, translating the labels as it goes and taking
 * the current values from the running engine or from storage. `getSettingsMenu` nests the sound,
 * gameplay and language lists inside their own rows, adds the ways out, and on a Steam Deck prunes
 * the finished tree. A row's value is a position in its list of choices, so the order of the
 * labels is part of what a setting means. Changes leave through the handler that each row carries,
 * except for a language, which is stored here and then restarts the engine.
 */
#include "menus/settings/settings_menu.h"

#include <fmt/core.h>

#include "core/scripting/moddable.h"
#include "core/text.h"
#include "core/translate.h"
#include "engine/engine.h"
#include "engine/languages.h"
#include "engine/lifecycle.h"
#include "engine/scene/actors.h"
#include "engine/scene/display.h"
#include "engine/services/desktop.h"
#include "engine/settings.h"
#include "engine/storage/storage.h"
#include "menus/menu_entry.h"
#include "menus/settings/setting_handlers.h"
#include "menus/settings/stored_settings.h"
#include "widgets/menu/menu_actions.h"
#include "widgets/navigator.h"

namespace marrowick {
namespace {

/// These are shown as pictures, in their own script.
constexpr std::pair<std::string_view, std::string_view> languagePictures[] = {
    {"zh", "digits/sc"}, {"zh-Hant", "digits/tc"}, {"ja", "digits/ja"}, {"ko", "digits/ko"}};

/// A row of a few choices, which goes round from the last to the first.
MenuItemPtr choiceRow(std::string label, std::vector<std::string> choices, int value,
                      ValueHandler onChange) {
  // `value` is a position in `choices`. A bool passed for it becomes 0 or 1, so false shows the
  // first choice and true the second.
  return menuItem({.label = std::move(label),
                   .values = std::move(choices),
                   .value = value,
                   .wrap = true,
                   .onValueChange = std::move(onChange)});
}

MenuItemPtr volumeRow(std::string label, AudioTrack track) {
  // The range starts at 0 and rises by 1, so position and volume are the same number: 35 shows
  // "35%". That is why the stored volume can be the row's value without conversion.
  return menuItem({.label = std::move(label),
                   .values = createNumericRange(0, static_cast<int>(fullVolume), 1, "", "%"),
                   .value = storedSetting(volumeSettingKey(track), defaultVolume),
                   .onValueChange = onMenuAudioTrackVolume(track),
                   .wheelHint = true});
}

// `value` counts from 0 while the labels count from 1, so a speed of 2 shows "Normal (3)".
MenuItemPtr speedRow(std::string label, int value, ValueHandler onChange) {
  return menuItem({.label = std::move(label),
                   .values = getAnimationSpeedValues(),
                   .value = value,
                   .onValueChange = std::move(onChange)});
}

MenuItemPtr timePerCardRow() {
  std::vector<std::string> choices;
  // The labels keep the order of `secondsPerMoveChoices`, because the stored "secondsPerMove" is a
  // position in that list and not a number of seconds. Reordering the list would change what a
  // saved setting means.
  for (const int seconds : secondsPerMoveChoices) {
    choices.push_back(nf(seconds, "# second", "# seconds", "time"));
  }
  const std::string explanation =
      join({tr("How many seconds to spend off the clock for every played card.", "Game clock"),
            tr("This setting cannot change during a match, but you can adjust it between matches."),
            tr("The default value is 15 seconds.", "clock time")},
           "\n\n");
  return menuItem(
      {.label = tr("Time per played card",
                   "Game clock. How many seconds to spend off clock for every played card"),
       .hint = ButtonTooltip{tr("Game Clock", "basketball"), explanation, 70},
       .values = choices,
       .value = storedSetting("secondsPerMove", defaultSecondsPerMoveChoice),
       .onValueChange = onMenuSecondsPerMove});
}

MenuItems soundRows() {
  return {volumeRow(tr("Music volume"), AudioTrack::music),
          volumeRow(tr("Sound effects volume"), AudioTrack::effects),
          volumeRow(tr("Crowd noise volume", "sound volume"), AudioTrack::crowd), backItem()};
}

MenuItems gameplayRows() {
  // The speeds and switches come from the running engine. Only the time per card is read from
  // storage, by its own row.
  const Engine& now = engine();
  return {speedRow(tr("Animation speed"), now.animationSpeed04, onMenuAnimationSpeed),
          speedRow(tr("Auto play speed"), now.autoplaySpeed04, onMenuAutoplaySpeed),
          choiceRow(tr("Slow down at end of game", "slowing down animations at the end of game"),
                    getSlowdownValues(), static_cast<int>(now.slowdown), onMenuSlowdown),
          choiceRow(tr("Confirm selecting only one card"),
                    {tr("Manual", "card selection"), tr("Automatic", "card selection")},
                    now.autoConfirmOneCard, onMenuAutoConfirmOneCard),
          choiceRow(tr("Show in player rankings",
                       "in player rankings setting for name or name and position"),
                    {tr("Player name only", "in player rankings"),
                     tr("Name and position", "in player rankings. Position like C,PF,SF,SG,PG")},
                    now.showPlayerPositionInRankings, onMenuShowPlayerPositionInRankings),
          choiceRow(tr("Show on cards", "show player name or position on cards"),
                    {tr("Player position"), tr("Player name")}, now.showPlayerNamesOnCards,
                    onMenuShowPlayerNamesOnCards),
          timePerCardRow(),
          backItem()};
}

/// "Back" in the main menu, and the other two over a game.
void addWaysOut(MenuItems& rows) {
  rows.push_back(backItem());
  // `rows.back()` is the item pushed just before, so its flags must be set before the next push.
  rows.back()->showDuringGame = ShowDuringGame::no;

  rows.push_back(menuItem(
      {.label = tr("Exit to main menu"),
       .onClick = [](const PointerEvent& click) { navigator().exitToMainMenu(click.isKeyboard); },
       .np = std::string(skins::red),
       .hint = ButtonTooltip{tr("Automatic saves", "save the game automatically"),
                             tr("Your progress is saved at the end of each match.")},
       .showDuringGame = ShowDuringGame::instead}));

  // This way out has its own handler and gets a new label below, in place of the one that
  // `backItem` gave it.
  rows.push_back(backItem(onMenuCloseInGameSettings));
  rows.back()->label = tr("Close", "close a screen or popup");
  rows.back()->showDuringGame = ShowDuringGame::also;
}

void changeLanguage(std::string_view code) {
  // The language is stored and saved before the restart, so that the choice is already in the
  // settings when the engine comes up again.
  storageSettings([code] {
    rkStoreString("lang", code);
    rkStorageSaveSettings();
  });
  rkRestartEngine();
}

MenuItemPtr languageButton(const Language& language) {
  MenuItem button{.label = std::string(language.code == "sr" ? "Srpski" : language.name),
                  .onClick = [code = language.code] { changeLanguage(code); },
                  .np = std::string(skins::red),
                  .hint = getRestartHint()};
  // A language in the table swaps its text for a picture: "zh" ends with an empty label and the
  // image "digits/sc". One that is not in the table keeps its name.
  for (const auto& [code, picture] : languagePictures) {
    if (code != language.code) continue;
    button.label.clear();
    button.gfx = Image{std::string(picture)};
  }
  return menuItem(std::move(button));
}

}  // namespace

MenuItems getSettingsMenu() {
  MODDABLE(getSettingsMenu);
  // Building the menu also applies the stored cursor size. With nothing stored, that is 0 on a
  // touch interface and 1 elsewhere.
  rkSetMouseCursorSize(storedSetting("mouseCursorSize", isTouchUI() ? 0 : 1));
  MenuItems rows{
      menuItem({.label = tr("Sound"), .items = soundRows()}),
      menuItem({.label = tr("Gameplay"), .top = -450, .items = gameplayRows()}),
      choiceRow(tr("Scroll lists"), {tr("Swipe up and down"), tr("Show buttons")},
                engine().scrollUsingButtons, onMenuScrollUsingButtons),
      menuItem({.label = tr("Language"), .addIcon = MenuIcon{"lang"}, .items = getLanguageMenu()})};
  addWaysOut(rows);
  // Pruning comes last, so that it reaches the nested lists and the ways out as well.
  if (isRunningOnSteamDeck()) removeDeckItems(rows);
  return rows;
}

MenuItems getLanguageMenu() {
  MODDABLE(getLanguageMenu);
  MenuItems buttons;
  for (const Language& language : languages()) {
    // English is let in without asking for a translation, since the texts in the code are already
    // English.
    if (language.code == "en" || rkHasTranslation(language.code) != TranslationSource::none) {
      buttons.push_back(languageButton(language));
    }
  }
  buttons.push_back(backItem());
  return buttons;
}

std::vector<std::string> getAnimationSpeedValues() {
  MODDABLE(getAnimationSpeedValues);
  std::vector<std::string> labels{tr("Very slow", "animation speed"), tr("Slow", "animation speed"),
                                  tr("Normal", "animation speed"), tr("Fast", "animation speed"),
                                  tr("Very fast", "animation speed")};
  // Makes one label for each speed from 0 to `fastestAnimationSpeed`: surplus names are cut off,
  // and speeds without a name get an empty label.
  labels.resize(fastestAnimationSpeed + 1);
  int number = 0;
  // The number tells apart the speeds that have no name. The third label becomes "Normal (3)",
  // while an empty sixth one would become "(6)", with no space in front.
  for (std::string& label : labels)
    label += fmt::format("{}({})", label.empty() ? "" : " ", ++number);
  return labels;
}

std::vector<std::string> getSlowdownValues() {
  MODDABLE(getSlowdownValues);
  // The order must follow the numbers of the engine's `slowdown` enumeration, which `gameplayRows`
  // casts to a position in this list.
  return {tr("If the game is tight",
             "slowing down animations at the end of game: only if score difference is small"),
          tr("Always", "slowing down animations at the end of game: every time"),
          tr("Never", "slowing down animations at the end of game: turn off")};
}

ButtonTooltip getRestartHint() {
  MODDABLE(getRestartHint);
  return {tr("Restart required", "game program restart"),
          tr("Activating this option will restart the game")};
}

void removeDeckItems(MenuItems& items) {
  MODDABLE(removeDeckItems, items);
  // Items go from this level first, so the recursion below only enters those that stay. It ends at
  // items with no children.
  std::erase_if(items, [](const MenuItemPtr& item) { return item->removeOnSteamDeck; });
  for (const MenuItemPtr& item : items) removeDeckItems(item->items);
}

void addCurrentSteamUserLabel(MenuItem& node, ActorId panel) {
  MODDABLE(addCurrentSteamUserLabel, node, panel);
  // An unset variable and an empty one count the same: no label is made, and `steamUsernameLabel`
  // keeps its old value.
  const std::string account = rnGetEnv("SteamAppUser").value_or("");
  if (account.empty()) return;
  const LabelStyle style{
      .font = fonts::cardName, .at = {-950, -530}, .wrapWidth = 1000, .name = "steam user"};
  engine().steamUsernameLabel = createLabel(panel, account, style).actor;
  // The label is made even when the setting is off, and merely hidden.
  rkSetVisible(engine().steamUsernameLabel, engine().showSteamUsername);
}

}  // namespace marrowick
