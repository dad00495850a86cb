/*
 * Runs the started game through restarts, failures, quitting, mods and the console. The tests act
 * through keys, clicks and console lines, then compare the handlers' notes, the reported errors
 * and the console's answers. `takeNotes` and `takeErrors` also empty what they return, so each
 * check sees only what came after the previous one. A console line that starts with `EXEC:` runs
 * as script, and its `rkLog` output comes back as the answer.
 */
#include "app/stage_fixture.h"
#include "app/start_up.h"
#include "engine/console.h"
#include "engine/scene/transitions.h"
#include "engine/services/mods.h"
#include "engine/storage/storage.h"
#include "game_support/input_events.h"
#include "platform/graphics/bitmap.h"
#include "rules/cards/cards.h"
#include "season/progress/achievements.h"
#include "support/temporary_directory.h"

namespace marrowick {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

using Running = StageFixture;

TEST_F(Running, ARestartRebuildsAllFromTheSettingsAndClampsThem) {
  // Both changes live only in the script state. After the restart the variable is nil and
  // `isTouchUI` answers true again, which shows that the state was made anew.
  console("EXEC:madeByScript = 1; function isTouchUI() return false end");
  storageSettings([] {
    // Out-of-range numbers come back at the nearest limit: 99 becomes 20, -3 becomes 0, 1e30
    // becomes 8, 7 becomes 2 and 5 becomes 1. The text stored for `screenshake` is not a number
    // and comes back as 1.
    rkStoreNumber("secondsPerMove", 99);
    rkStoreNumber("animationSpeed04", -3);
    rkStoreNumber("autoplaySpeed04", 1e30);
    rkStoreNumber("slowdown", 7);
    rkStoreNumber("scrollUsingButtons", 0);
    rkStoreNumber("showSteamUser", 5);
    rkStoreString("screenshake", "no number");
    rkStoreNumber("windowW2", 1024);
    rkStoreNumber("windowH2", 768);
    rkStoreString("lang", "sr");
    rkStorageSaveSettings();
  });
  restart();

  EXPECT_FALSE(findActor("stage"));
  EXPECT_EQ(console("EXEC:rkLog(madeByScript, isTouchUI())"), "[nil] true");
  EXPECT_EQ(console("EXEC:local e = Engine; rkLog(e.secondsPerMove, e.animationSpeed04, "
                    "e.autoplaySpeed04, e.slowdown, e.scrollUsingButtons, e.showSteamUsername, "
                    "e.screenshake, e.screenW, e.screenH, e.lang)"),
            "20 0 8 2 0 1 1 1024 768 sr");
}

TEST_F(Running, AchievementsThatNoFileHoldsOutlastARestart) {
  // Set in memory alone, with nothing stored, so the restart itself has to carry it over.
  achievements().all.at("win").won = true;
  restart();
  EXPECT_TRUE(hasAchievement("win"));
}

TEST_F(Running, ACardThatFailsItsCheckStopsStartUpBeforeTheScreens) {
  cards().at("dunk")->drop.scope = Drop::unset;
  // An unchanged parent afterwards shows that start-up ended before it built new screens.
  const ActorId screens = engine().screens.parent;
  EXPECT_FALSE(initOnce());
  EXPECT_EQ(engine().screens.parent, screens);
  EXPECT_THAT(takeErrors(), ElementsAre(HasSubstr("Card dunk has invalid drop scope")));
}

TEST_F(Running, AFailureIsShownAndCostsOnlyItsOwnEvent) {
  const ActorId button = addButton("a", {});
  hookEvent(eventHandlers().onClickLeft, button, [] { throw std::runtime_error("in a click"); });
  // Queued before the click, yet the click's error is listed first below: pointer events are
  // handled ahead of queued code. The second queued function still runs after the first one
  // throws.
  rkExecuteCode([] { throw std::runtime_error("in a step"); });
  rkExecuteCode([this] { notes.emplace_back("next step"); });
  click(button);
  press("M");
  EXPECT_EQ(takeNotes(), (Notes{"in a", "next step", "deck"}));
  EXPECT_THAT(current<Overlays>().errors(), ElementsAre("in a click", "in a step"));
  EXPECT_THAT(takeErrors(), testing::SizeIs(2));

  console("clear");
  EXPECT_THAT(current<Overlays>().errors(), testing::IsEmpty());
}

TEST_F(Running, NothingIsHandledAfterAQuit) {
  console("EXEC:Keyboard.keyDown = function(action) rkLog('ERROR:', action) rkQuit() end");
  // Both keys wait for the same step. The handler quits on the first, so W must leave no second
  // error.
  sendKey("M");
  sendKey("W");
  step();
  EXPECT_TRUE(hasQuit());
  EXPECT_THAT(takeErrors(), ElementsAre("ERROR: deck"));
}

TEST_F(Running, AModRunsInTheConsolesScriptState) {
  userDirectory().write("mods/aaa/code.lua", "Engine.secondsPerMove = 7; fromMod = 'here'");
  ASSERT_TRUE(rkModsLoad().ok);
  ASSERT_TRUE(rkModLoad(0).ok);
  // The mod's change reaches the engine, and its global variable can be read from the console, so
  // the two share one script state.
  EXPECT_EQ(engine().secondsPerMove, 7);
  EXPECT_THAT(console("fromMod"), HasSubstr("here"));
}

TEST_F(Running, WhatIsClickedByItsTextIsWhereItIsDrawn) {
  const ActorId button = addButton("a", {-600, 300});
  // The colour markup is not part of the text that `click("Play")` looks for.
  rkSetText(button, "main.ttf", "[color:#ff0000]Play", {.wrapWidth = 1900});
  // The label has no handlers. It lies at the centre of b's holder, so a click on its text must
  // land on b.
  const ActorId label = rkCreateActor(rkGetParent(addButton("b", {0, -300})), "label");
  rkSetText(label, "main.ttf", "Back", {.wrapWidth = 1900});
  // The new window has another shape, so the clicks hit only if text is found where the scaled
  // picture shows it.
  resize({1024, 768});
  click("Play");
  click("Back");
  EXPECT_THAT(takeNotes(), testing::IsSupersetOf({"click a", "click b"}));

  const auto file = userDirectory().path() / "screen.png";
  screenshot(file);
  EXPECT_EQ(readPngSize(file), (PixelSize{1024, 768}));
}

using TheConsole = StageFixture;

TEST_F(TheConsole, OpensByItsKeyTakesAllKeysAndRemembersLines) {
  keyboard().keyDown = [this](KeyAction action) {
    notes.push_back(keyActionName(action));
    keyboardNavigation(action);
  };
  press("BQUOTE");
  type("Engine.secondsPerM");
  // TAB completes the name, and RETURN then prints its value, 15. None of these keys reaches the
  // notes, because the open console takes them.
  press("TAB");
  press("RETURN");
  EXPECT_THAT(current<Console>().view()->lines.back(), HasSubstr("15"));
  press("ARROW UP");
  EXPECT_EQ(current<Console>().input().text(), "Engine.secondsPerMove");

  // Going down again leaves the recalled line for an empty one, so the typing starts afresh.
  press("ARROW DOWN");
  type("EXEC:rnPressKey(27)");
  press("RETURN");
  // The script's key press has closed the console, so M reaches the game as `deck`.
  press("M");
  EXPECT_EQ(takeNotes(), (Notes{"console", "deck"}));
}

TEST_F(TheConsole, SplitsCommandsAtEverySpace) {
  current<ConsoleCommands>().byWord["try"] = [this](const Notes& arguments) { notes = arguments; };
  // The double space yields an empty argument between 1 and 2, and the space at the end yields
  // another.
  console("%try 1  2 ");
  EXPECT_EQ(notes, (Notes{"1", "", "2", ""}));
  // Command words are matched by case: `%Help` answers nothing, while `%help` lists the commands.
  EXPECT_EQ(console("%Help") + console("%") + console("%logoff"), "");
  EXPECT_THAT(console("%help"), testing::EndsWith("%time secondsPassed"));
}

TEST_F(TheConsole, PrintsAndShowsTheLog) {
  // Drops the lines logged during start-up, which would otherwise show up in the exact
  // comparisons.
  current<Log>() = {};
  rkLog("one");
  rkLog("two");
  EXPECT_EQ(console("printLog"), "two\none");
  // The argument is how many of the newest lines to skip; skipping both leaves nothing.
  EXPECT_EQ(console("EXEC:printLog(2)"), "[nothing there]");

  console("%log");
  const ActorId view = findText("one \ntwo \nUse %logoff to hide");
  ASSERT_TRUE(view);
  const Point before = rkGetPosition(view);
  keyboardNavigation(KeyAction::down);
  EXPECT_EQ(rkGetPosition(view), (before + Point{0, 30}));
  takeErrors();
  console("%logoff");
  EXPECT_FALSE(rkIsVisible(view));

  for (int line = 1; line <= 250; ++line) rkLog(line);
  EXPECT_EQ(console("EXEC:printLog(198, 5)"), "52\n51");
  EXPECT_EQ(console("EXEC:printLog(201)"), "[cannot go back that much]");
}

}  // namespace
}  // namespace marrowick
