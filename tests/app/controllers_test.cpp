/*
 * Tests controller input from the device up to the game's actions. `Pad` plugs in a virtual
 * joystick whose buttons, axes and hat the tests set, with a step of the game after a change so
 * that it is noticed. The resulting actions arrive as notes through the fixture's key handler.
 * `ControllerDatabase` needs no device: it loads a small mapping file and asks for the actions of
 * numeric codes.
 */
#include "engine/input/controllers.h"

#include <SDL.h>

#include "app/stage_fixture.h"
#include "engine/input/controller_mapping.h"
#include "platform/storage/files.h"
#include "support/temporary_directory.h"

namespace marrowick {
namespace {

/// The pointer interface, with one of SDL's virtual joysticks plugged in.
class Pad : public StageFixture {
 protected:
  Pad() : StageFixture({.touchUI = false}) {
    // Without the hint SDL drops joystick events while the window lacks the focus, as it may in a
    // test run.
    SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
    const SDL_VirtualJoystickDesc description{.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION,
                                              .naxes = 6,
                                              .nbuttons = 11,
                                              .nhats = 1,
                                              .name = "Some XBOX pad"};
    index = SDL_JoystickAttachVirtualEx(&description);
    // The game has to see the new device in a step before its handle and guid can be asked for.
    step();
    joystick = SDL_JoystickFromInstanceID(SDL_JoystickGetDeviceInstanceID(index));
    guid = rnGetControllers().back().guid;
  }

  void pushButton(int button) {
    // A step follows the press and another the release, so the game meets them as separate
    // changes.
    for (const Uint8 state : {SDL_PRESSED, SDL_RELEASED}) {
      SDL_JoystickSetVirtualButton(joystick, button, state);
      step();
    }
  }

  void moveAxis(int axis, std::initializer_list<Sint16> positions) {
    for (const Sint16 position : positions) {
      SDL_JoystickSetVirtualAxis(joystick, axis, position);
      step();
    }
  }

  int index = 0;
  SDL_Joystick* joystick = nullptr;
  std::string guid;
};

TEST_F(Pad, AnXboxPadDrivesTheScreensButNotInTheTouchInterface) {
  pushButton(0);
  pushButton(7);
  // 12000 is too little to count and 14000 is enough. Falling back to 12000 does not release the
  // stick, so the second 14000 gives no further `right`; only the return to 0 does.
  moveAxis(0, {12000, 14000, 12000, 14000, 0, -14000, 0});
  // This axis rests near its low end, so 300 already counts as a press, although the stick ignores
  // 12000.
  moveAxis(2, {-30000, 300, -30000});
  EXPECT_EQ(takeNotes(), (Notes{"confirm", "START", "right", "left", "discardPile"}));

  engine().touchUI = true;
  pushButton(0);
  EXPECT_EQ(takeNotes(), Notes{});
}

TEST_F(Pad, AHeldInputRepeatsUntilItIsClearedOrUnplugged) {
  SDL_JoystickSetVirtualHat(joystick, 0, SDL_HAT_DOWN);
  wait(0.7);
  // The first press and its repeats together make four notes in 0.7 seconds.
  EXPECT_EQ(takeNotes(), Notes(4, "down"));
  // The hat is still held down, yet no repeat may follow.
  rkClearControllerRepeat();
  wait(1);
  EXPECT_EQ(takeNotes(), Notes{});

  screenHooks().backOutOfMenu = [this] { notes.emplace_back("back"); };
  SDL_JoystickSetVirtualHat(joystick, 0, SDL_HAT_UP);
  step();
  // Unplugged while held up: the repeats of `up` end, and the hook for backing out is called
  // instead.
  SDL_JoystickDetachVirtual(index);
  wait(1);
  EXPECT_EQ(takeNotes(), (Notes{"up", "back", "back"}));
  EXPECT_FALSE(rkGetControllerName(guid));
}

TEST_F(Pad, RebindingRefusesATakenInputAndIsStored) {
  controllers()[guid].name = "DualSense";
  // Button 1 goes to A, is then refused for Y, and is accepted for A again because it is A's own
  // already.
  for (const char* action : {"A", "Y", "A"}) {
    engine().configuringController = {guid, action,
                                      [this](auto text) { notes.emplace_back(text); }};
    pushButton(1);
  }
  // No rebinding is waiting now, so the same button acts as A and confirms.
  pushButton(1);
  EXPECT_EQ(takeNotes(),
            (Notes{"Button 1", "Already used! Clear it first.", "Button 1", "confirm"}));
  EXPECT_EQ(engine().inputType, "ps5");

  restart();
  // Button codes are 100 plus the button's number, hence 101 for button 1.
  EXPECT_EQ(controllers()[guid].codes, (ControllerBindings{{101, "A"}}));
  EXPECT_EQ(controllers()[guid].gfx, "ps5");
  EXPECT_EQ(getUnconfiguredControllerSettings(guid), 11);
}

TEST_F(Pad, WithoutAnXboxRowItsRecordStays) {
  // Replaces all records by one that links button 0 to y. The button therefore ends the turn,
  // where the Xbox row would make it confirm.
  controllers() = {{guid, {.links = {{"b0", "y"}}}}};
  onJoyConnected(guid, true);
  pushButton(0);
  EXPECT_EQ(takeNotes(), Notes{"endTurn"});
}

using ControllerDatabase = GameFixture;

TEST_F(ControllerDatabase, KeepsSoundRowsOfThisPlatformAndMapsThroughThem) {
  EXPECT_EQ(getUnconfiguredControllerSettings(xboxRow), 0);

  const TemporaryDirectory data;
  // Only the first row is kept. The second binds b0 twice, the third is for another platform, and
  // the fourth names no platform, which alone is reported.
  data.write("gamecontrollerdb.txt",
             "# A comment\n"
             "0300aaaa01,Good,a:b0,leftx:a0~,lefty:a1,dpup:-a2,hint:a:b,platform:Linux,\n"
             "0300aaaa02,Twice,a:b0,x:b0,platform:Linux\n"
             "0300aaaa03,Elsewhere,a:b0,platform:Windows\n"
             "0300aaaa04,Nowhere,a:b0\n");
  const Installed<Files> files(data.path(), data.path());
  controllers().clear();
  ASSERT_TRUE(loadControllerMappings());
  EXPECT_THAT(controllers(), testing::ElementsAre(testing::Key("0300aaaa01")));
  EXPECT_THAT(takeErrors(), testing::ElementsAre("ERROR: No platform set for 0300aaaa04"));

  EXPECT_FALSE(matchController("0400aaaa01"));
  // The ids need not be equal: this one differs from the kept row in its middle and still matches,
  // while the one before differs at its start and does not.
  ASSERT_TRUE(matchController("0300ffff01"));
  // An axis has two codes from 300 on, minus before plus. The `~` in `a0~` turns the axis round,
  // so its minus side, 300, means right. `-a2` binds only the minus side, 304, and leaves 305
  // without an action.
  const std::pair<ControllerCode, std::optional<std::string>> cases[] = {
      {100, "A"},    {300, "LSRIGHT"}, {301, "LSLEFT"}, {302, "LSUP"},
      {304, "DPUP"}, {305, {}},        {7, {}}};
  for (const auto& [code, action] : cases) EXPECT_EQ(code2action("0300ffff01", code, ""), action);
  EXPECT_EQ(getUnconfiguredControllerSettings("0300ffff01"), 7);
  // Hat codes add SDL's direction value to 200, so 208 is left on hat 0. The code bound to B is
  // left out.
  EXPECT_EQ(getHumanCodes({{105, "A"}, {208, "A"}, {304, "A"}, {101, "B"}}, "A"),
            "Button 5, Hat 0 LEFT, Axis 2 -");
}

}  // namespace
}  // namespace marrowick
