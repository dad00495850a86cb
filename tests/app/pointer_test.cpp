/*
 * Tests clicks, hovers, taps and swipes on two buttons whose handlers note each event. The tests
 * differ in the state they set up first: locks, inspection, tooltips or removed actors. `Swiping`
 * adds a list that the stage's wheel handler moves, and turns on scrolling by finger. Sounds and
 * highlights are checked beside the notes, since a click can be heard without being noted and the
 * reverse.
 */
#include "app/stage_fixture.h"
#include "engine/input/swipe.h"
#include "engine/scene/transitions.h"

namespace marrowick {
namespace {

class Pointer : public StageFixture {
 protected:
  static constexpr Point emptySpace{5, 5};
  const ActorId a = addButton("a", {-200, 0});
  const ActorId b = addButton("b", {200, 0});
};

TEST_F(Pointer, TheMouseHoversAndClicksAndATapIsOneClick) {
  linkLeftToRight({a, b});
  rkSetActorString(b, hoverSoundKey, "tik-short.wav");
  click(a);
  // The right click makes no sound; the second sound is b's own for hovering. The mouse gives b
  // the focus but no highlight.
  rightClick(b);
  EXPECT_EQ(takeNotes(), (Notes{"in a", "click a", "out a", "in b", "right b"}));
  EXPECT_EQ(takeSounds(), (Notes{"ballE3.wav", "tik-short.wav"}));
  EXPECT_EQ(inputFocus(), b);
  EXPECT_FALSE(glows(b));

  resize({2560, 1080});
  // A tap gives no `in a`, only the click, after the hover on b has ended.
  tap(a);
  EXPECT_EQ(takeNotes(), (Notes{"out b", "click a"}));
}

TEST_F(Pointer, AClickIsSilentWhenItsHandlerSaysSoButNotWhenItsActorGoes) {
  hookEvent(eventHandlers().onClickLeft, a, [] { return false; });
  rkSetActorString(b, clickSoundKey, "disabled.wav");
  // The handler removes its own button along with the others. The click sound must still play, and
  // the handlers of the removed actors must be gone.
  hookEvent(eventHandlers().onClickLeft, b, [this] { rkRemoveChildren(stage); });
  click(a);
  click(b);
  EXPECT_EQ(takeSounds(), Notes{"disabled.wav"});
  EXPECT_FALSE(eventHandlers().onMouseIn.contains(a));
}

TEST_F(Pointer, LocksRefuseEverythingButTheClickThatStopsAutoPlay) {
  showTooltip();
  lockInput(InputLock::autoPlay);
  autoPlaying = true;
  // This click is used up by stopping auto play. The lock remains, so the clicks on b do nothing
  // and even the tooltip stays.
  click(a);
  EXPECT_FALSE(autoPlaying);
  click(b);
  rightClick(b);
  EXPECT_EQ(takeNotes(), Notes{});
  EXPECT_TRUE(findActor("tooltip"));

  unlockInput(InputLock::autoPlay);
  // The pointer has not moved since the lock, so a move is triggered to make b notice it.
  rnTriggerMouseMove();
  step();
  EXPECT_EQ(takeNotes().back(), "in b");
  click(emptySpace);
  EXPECT_FALSE(findActor("tooltip"));
}

TEST_F(Pointer, InspectionTurnsTapsIntoHoversButForTheInfoButton) {
  const ActorId icon = addButton("icon", {0, 300});
  const ActorId panel = addButton("panel", {0, -300});
  rkHookEvents(icon, Event::onMouseHover);
  linkLeftToRight({a, icon});
  engine().screens[ScreenId::reward].infoButton = b;
  engine().infoVisible = Inspection::justStarted;
  // Shows all highlights at once; the first tap has to put out those of the other buttons.
  rkSetGroupVisible(glowName, true);

  // While inspecting, this gives `in a` without a click. Only b, set as the information button, is
  // still clicked.
  click(a);
  EXPECT_TRUE(glows(a));
  EXPECT_FALSE(glows(b));
  tap(icon);
  EXPECT_TRUE(glows(icon));
  EXPECT_FALSE(glows(a));
  tap(panel);
  EXPECT_FALSE(glows(icon));
  tap(b);
  EXPECT_EQ(takeNotes(),
            (Notes{"in a", "out a", "in icon", "out icon", "in panel", "out icon", "click b"}));
}

TEST_F(Pointer, ScriptsHookAndCallHandlersWithFourArguments) {
  // Scripts name an actor by its number. The call below passes x = 7 and the keyboard flag, and
  // plays the click sound like a real click.
  console("EXEC:hookEvent(EventHandlers.onClickLeft, " + std::to_string(a.value) +
          ", function(actor, x, y, isKeyboard) seen = {x, isKeyboard} end)");
  console("EXEC:onClickLeft(" + std::to_string(a.value) + ", 7, 0, true)");
  EXPECT_EQ(console("EXEC:rkLog(seen[1] == 7, seen[2])"), "true true");
  EXPECT_EQ(takeSounds(), Notes{"ballE3.wav"});
}

TEST_F(Pointer, CleanUpSweepsOnlyTheDead) {
  linkLeftToRight({a, b});
  // Removes only a and its highlight, so b's links and handlers must survive the sweep.
  rnRemoveChildren(rkGetParent(a));
  cleanUp();
  EXPECT_FALSE(links().contains(a) || eventHandlers().onClickRight.contains(a));
  EXPECT_TRUE(links().contains(b) && eventHandlers().onClickRight.contains(b));
}

class Swiping : public Pointer {
 protected:
  Swiping() {
    engine().scrollUsingButtons = false;
    keyboard().keyDown = KeyHandler::ofScrollableScreen(keyboardNavigation);
    rkRegisterActorInGroup(b, fixedButtonsGroup);
    // The stage needs an area of its own to receive the wheel where no button lies.
    rkSetBoundingBox(stage, {-960, -540, 1920, 1080});
    const auto scroll = [this](const PointerEvent& wheel) {
      actorTransitionWithClear(list, [&] {
        // The event's y carries the turn of the wheel: -1 moves the list by -230.
        rkMoveBy({0, wheel.position.y * engine().mouseWheelScrollSpeed}, scrollGlide);
      });
    };
    hookHandlers(stage, {.onMouseWheel = scroll, .also = Event::blockSiblings});
  }

  const ActorId list = rkCreateActor(stage, "list");
};

TEST_F(Swiping, AListFollowsTheFingerAndASwipeIsNoTap) {
  swipe(a, {0, -200});
  // The finger moves in window pixels and the list in the game's units, hence the scale. The drag
  // then adds 300 to -200, which gives 100.
  EXPECT_NEAR(rkGetPosition(list).y * engine().scale, -200, 5);
  drag(emptySpace, {0, 300});
  EXPECT_NEAR(rkGetPosition(list).y * engine().scale, 100, 10);
  EXPECT_EQ(takeNotes(), Notes{});

  rkSetPosition(list, {});
  turnWheel(emptySpace, -1);
  EXPECT_NEAR(rkGetPosition(list).y, -230, 0.01);

  engine().scrollUsingButtons = true;
  // With scrolling by buttons the list stays where it is, and the same gesture counts as a click.
  swipe(a, {0, -200});
  EXPECT_NEAR(rkGetPosition(list).y, -230, 0.01);
  EXPECT_EQ(takeNotes(), Notes{"click a"});
}

TEST_F(Swiping, ARowClicksAtReleaseAFixedButtonAtPressAndAKeyAtOnce) {
  changeInputFocus(a, true);
  press("RETURN");
  // A movement this small is no swipe. The row's click comes at the release and is marked as by
  // key, whereas the fixed button b gets a plain click.
  swipe(a, {2, 3});
  tap(b);
  EXPECT_EQ(takeNotes(), (Notes{"click a by key", "click a by key", "click b"}));

  // Taking the handler out and putting it back from a script must not lose its mark as that of a
  // scrollable screen.
  console("EXEC:local kept = Keyboard.keyDown; Keyboard.keyDown = nil; Keyboard.keyDown = kept");
  EXPECT_TRUE(isOnScrollableElement(a));
}

}  // namespace
}  // namespace marrowick
