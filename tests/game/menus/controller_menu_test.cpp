/*
 * Checks the menus that bind controller buttons and keyboard keys. The fixture attaches a virtual
 * SDL joystick, so button presses go through SDL's events like those of a real pad, and then opens
 * the menu entry built by script. A row waits for input after its button is clicked, and the next
 * press either binds, is refused or ends the wait. Restarts in two tests show that bindings are
 * kept.
 */
#include <SDL.h>

#include "engine/input/controllers.h"
#include "engine/input/keyboard.h"
#include "game/menus/menu_fixture.h"

namespace marrowick {
namespace {

using testing::ElementsAre;

struct ControllerMenu : MenuFixture {
  ControllerMenu() : MenuFixture({.touchUI = false}) {
    // Without this hint SDL drops joystick events while the window lacks the focus, as it may in a
    // test run.
    SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
    addEntry(
        R"({label = "Controllers", isControllerMainMenu = true, items = getControllerMenu()})");
    const SDL_VirtualJoystickDesc pad{
        .version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION, .nbuttons = 4, .name = "A DualSense copy"};
    device = SDL_JoystickAttachVirtualEx(&pad);
    // The new device is noticed during a step, so its guid can be read only after one.
    step();
    guid = rnGetControllers().back().guid;
  }

  void openPad() {
    click("Controllers");
    click("A DualSense copy");
  }

  void pushButton(int button) {
    // Attaching returns a device index, whereas buttons are set on an opened joystick, which is
    // found by its instance id.
    SDL_Joystick* pad = SDL_JoystickFromInstanceID(SDL_JoystickGetDeviceInstanceID(device));
    // Press and release each get a step of their own; set within the same one, the press could go
    // unseen.
    for (const Uint8 state : {SDL_PRESSED, SDL_RELEASED}) {
      SDL_JoystickSetVirtualButton(pad, button, state);
      step();
    }
  }

  static std::string bound(std::string_view row) {
    const std::vector<std::string> texts = visibleTexts(item(row).valueLabel.id);
    return texts.empty() ? "" : texts.front();
  }

  int device = 0;
  std::string guid;
};

TEST_F(ControllerMenu, BindsEachInputOnceCountsWhatIsLeftAndKeepsIt) {
  EXPECT_TRUE(findText("1", item("Settings").button1));
  openPad();
  EXPECT_EQ(bound("Icon style"), "PS5");
  click(item("Icon style").button2);
  click(item("Up").button2);
  EXPECT_EQ(bound("Up"), "- no custom settings -");

  // Button 2 goes to Up first, so Down is refused until Up has been cleared. In the end Down alone
  // is bound.
  click(item("Up").button1);
  pushButton(2);
  click(item("Down").button1);
  pushButton(2);
  EXPECT_EQ(bound("Down"), "Already used! Clear it first.");
  click(item("Up").button2);
  click(item("Down").button1);
  pushButton(2);
  press("ESC");
  EXPECT_TRUE(findText("11"));

  restart();
  // Exactly one pair may be left, which shows that clearing Up was saved as well.
  EXPECT_THAT(controllers()[guid].codes.value(), ElementsAre(testing::Pair(testing::_, "DPDOWN")));
  EXPECT_EQ(controllers()[guid].gfx, "ps4");
}

TEST_F(ControllerMenu, AWaitEndsWithTheNextOneOrWhenTheControllerIsUnplugged) {
  openPad();
  click(item("Up").button1);
  // Starting a second wait gives up the first, so Up falls back to its empty label.
  click(item("Down").button1);
  EXPECT_EQ(bound("Up"), "-");
  SDL_JoystickDetachVirtual(device);
  settle();
  EXPECT_FALSE(engine().configuringController);
  click("Controllers");
  EXPECT_FALSE(shows("DualSense"));
}

TEST_F(ControllerMenu, AKeyRowTakesAnyKeyButEscape) {
  addEntry(R"({label = "Keys", items = {
      {label = "Deck", configureKeyboard = "deck", onClick = onMenuSetKey}}})");
  click("Keys");
  // ESC ends the wait without being bound, while K is added to the default key, giving "M, K".
  for (const char* key : {"ESC", "K"}) {
    click("+");
    EXPECT_EQ(bound("Deck"), "Press a key");
    press(key);
  }
  EXPECT_EQ(bound("Deck"), "M, K");
  // Clears both keys, so J is alone after the restart and the default M does not come back.
  click("x");
  click("+");
  press("J");
  restart();
  EXPECT_THAT(keyboard().deck.keys, ElementsAre("J"));
}

}  // namespace
}  // namespace marrowick
