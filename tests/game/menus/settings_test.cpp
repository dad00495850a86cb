/*
 * Checks the settings in the three places where they live: the menu's labels, the engine's fields
 * and the storage that a restart reads. Most tests change a value through the menu, restart, and
 * compare again, so a choice that only reached memory is caught. The page also opens over a
 * running game, for which showGameScreen sets up a bare screen with a gear. Handlers without an
 * item in this menu are called directly or through a node that addEntry puts in.
 */
#include <cstdlib>

#include "engine/input/keyboard.h"
#include "engine/input/links.h"
#include "engine/scene/actors.h"
#include "engine/scene/scaling.h"
#include "game/menus/menu_fixture.h"
#include "menus/menu_view.h"
#include "menus/settings/setting_handlers.h"
#include "menus/settings/stored_settings.h"
#include "season/progress/achievements.h"

namespace marrowick {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsSupersetOf;

struct Settings : MenuFixture {
  void open(std::string_view page) {
    click("Settings");
    click(page);
  }

  /// Stands for a match: a screen with a gear, whose keys do nothing.
  static ActorId showGameScreen() {
    const ActorId root = resetScreen(ScreenId::match);
    setVisibleScreen(engine(), root);
    raiseScreen(root);
    const ActorId gear = createGearButton(root, {}).id;
    // Gives the gear an entry of its own without any neighbours. An entry that is already there
    // stays as it is.
    links().try_emplace(gear);
    // The handler does nothing, but its kind can be recognised later, when a test asks whether the
    // keys were given back.
    takeInput(gear, KeyHandler::ofScrollableScreen([](KeyAction) {}), false);
    return gear;
  }
};

TEST_F(Settings, EveryGameplayChoiceTakesEffectAndSurvivesARestart) {
  open("Gameplay");
  EXPECT_THAT(visibleTexts(),
              IsSupersetOf({"Normal (3)", "(9)", "If the game is tight", "Automatic",
                            "Player name only", "Player position", "15 seconds"}));
  // Each of the seven rows goes one value to the left of the defaults checked above, for example
  // from "15 seconds" to "12 seconds".
  for (int row = 0; row < 7; ++row) {
    press("ARROW LEFT");
    press("ARROW DOWN");
  }
  press("ESC");
  click(item("Scroll lists").button2);

  const auto expectChanged = [] {
    const Engine& now = engine();
    // The labels count from 1 and the fields from 0, so "Slow (2)" is stored as 1 and "(8)" as 7.
    EXPECT_THAT((std::vector{now.animationSpeed04, now.autoplaySpeed04, now.secondsPerMove}),
                ElementsAre(1, 7, 12));
    EXPECT_EQ(now.slowdown, Slowdown::never);
    EXPECT_TRUE(now.showPlayerPositionInRankings && now.showPlayerNamesOnCards);
    EXPECT_FALSE(now.autoConfirmOneCard || now.scrollUsingButtons);
  };
  // Called before and after the restart: first for the effect at once, then for what was stored.
  expectChanged();
  restart();
  expectChanged();
  open("Gameplay");
  EXPECT_THAT(visibleTexts(), IsSupersetOf({"Slow (2)", "(8)", "Never", "Manual",
                                            "Name and position", "Player name", "12 seconds"}));
}

TEST_F(Settings, EachVolumeIsKeptByItselfAndAStoredOneIsShownWithinItsRange) {
  // Stored directly, since the value lies beyond what the menu shows; it must appear as 100%.
  saveSetting("audioTrackVolume0", 250);
  restart();
  open("Sound");
  turnWheel(item("Crowd noise volume").plate, -5);
  restart();
  open("Sound");
  EXPECT_THAT(visibleTexts(), IsSupersetOf({"100%", "70%", "65%"}));
  // The fallback of 0 cannot be mistaken for the stored 65.
  EXPECT_EQ(storedSetting("audioTrackVolume2", 0), 65);
}

TEST_F(Settings, TheLanguageChangesInPlaceAnyNumberOfTimes) {
  // Only "Settings" is translated. The other labels stay English, which is why the clicks further
  // down mix both languages.
  userDirectory().write("translations/ja.po", R"(
msgid ""
msgstr "Content-Type: text/plain; charset=UTF-8\n"

msgctxt "game settings"
msgid "Settings"
msgstr "設定"
)");
  const std::string stem = userDirectory().path() / "translations/ja";
  // Needs gettext's msgfmt on the machine, since the game's translation is the compiled .mo file.
  // The quotes keep a path with spaces whole.
  ASSERT_EQ(std::system(("msgfmt -o '" + stem + ".mo' '" + stem + ".po'").c_str()), 0);
  ensureAchievementFileLoaded();
  // Stored so that the end of the test can tell whether changing the language has cost the player
  // anything.
  achievements().hasSeenTutorial = true;
  saveAchievementsFile();
  restart();

  for (int round = 0; round < 3; ++round) {
    open("Language");
    ASSERT_EQ(item("Language").items.size(), 3);
    click(findActor("digits/ja"));
    wait(1);
    // Checked in every round, so that a shift which adds up from one change to the next would
    // show.
    EXPECT_EQ(rkGetPosition(menuView().logo).y, -370);
    for (const char* label : {"設定", "Language", "English"}) click(label);
  }
  EXPECT_TRUE(shows("Settings"));
  ensureAchievementFileLoaded();
  EXPECT_TRUE(achievements().hasSeenTutorial);
}

TEST_F(Settings, OverAGameTheyCloseAndGiveTheInputBack) {
  const ActorId gear = showGameScreen();
  click(gear);
  EXPECT_THAT(visibleTexts(), IsSupersetOf({"Exit to main menu", "Close"}));
  // Over a game the page has "Close" where the main menu has "Back", and the main menu's figure is
  // absent.
  EXPECT_FALSE(shows("Back") || findActor("dunker"));
  click("Sound");
  // The first press leaves the page for sound, the second closes the settings.
  press("ESC");
  press("ESC");
  EXPECT_FALSE(shows("Close"));
  // Both the focus and the kind of key handler must be those from before the click, or the screen
  // underneath would no longer answer.
  EXPECT_EQ(inputFocus(), gear);
  EXPECT_TRUE(keyboard().keyDown.isOfScrollableScreen());
}

TEST_F(Settings, ExitingAGameBringsTheMainMenuBackAsItWas) {
  click(showGameScreen());
  click("Exit to main menu");
  EXPECT_TRUE(findActor("dunker"));
  EXPECT_FALSE(shows("Sound"));
  press("ARROW DOWN");
  press("RETURN");
  EXPECT_THAT(visibleTexts(), Contains("< Back"));
  // The same tree of items serves both places, so the entries for a game must be gone again.
  EXPECT_FALSE(shows("Close") || shows("Exit"));
}

TEST_F(Settings, TheDesktopsChoicesAreReadBackAtTheNextStart) {
  // Set before the restart, because the name is read at the start. It stays hidden until the
  // player asks for it.
  setenv("SteamAppUser", "hooper", 1);
  restart();
  click("Settings");
  EXPECT_FALSE(shows("hooper"));
  onMenuChangeSteamUserVisible({.value = 1});
  EXPECT_TRUE(shows("hooper"));
  // The environment belongs to the whole process and would reach the tests that follow.
  unsetenv("SteamAppUser");

  onMenuWheelSpeed({.value = 420});
  onMenuChangeScreenshake({.value = 0});
  onMenuLeftClickEndTurn({.value = 0});
  restart();
  // The menu's number is converted before it is stored: 420 there is -80 here.
  EXPECT_EQ(engine().mouseWheelScrollSpeed, -80);
  EXPECT_TRUE(engine().showSteamUsername);
  EXPECT_FALSE(engine().screenshake || engine().leftClickEndTurn);
}

TEST_F(Settings, ApplyingGraphicsRestartsInAWindowOfThatSize) {
  // The values count from 0, so value = 1 picks "1024", and a row without a value stands at its
  // first, "768".
  addEntry(R"({label = "Graphics", items = {
      {key = "w", values = {"800", "1024"}, value = 1}, {key = "h", values = {"768"}},
      {key = "fullscreen", values = {"no", "yes"}}, {key = "border", values = {"no", "yes"}},
      {label = "Apply", onClick = onMenuApplyGraphics},
      {label = "Display", onClick = onMenuApplyDisplay}}})");
  click("Graphics");
  click("Display");
  // This menu has no row with the key useDisplay, so the handler reports that.
  EXPECT_THAT(takeErrors(), Contains(testing::HasSubstr("useDisplay")));
  click("Apply");
  EXPECT_EQ(windowSize(), (Size{1024, 768}));
}

}  // namespace
}  // namespace marrowick
