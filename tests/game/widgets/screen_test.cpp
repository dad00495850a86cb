/*
 * Checks how screens slide, scroll, hand the input on and get it back, and how inspection mode,
 * banners and the text dialog behave. Much of this plays out over time, so tests start a movement,
 * let the clock run with wait() and look at where things came to rest. The dialog tests share a
 * fixture that opens the dialog over a focused button and collects the answers of both in one
 * list, whose order tells who got the input.
 */
#include "engine/input/links.h"
#include "engine/input/pointer.h"
#include "game/widgets/widget_fixture.h"
#include "widgets/button.h"
#include "widgets/inspection.h"
#include "widgets/overlays/notices.h"
#include "widgets/overlays/text_input.h"
#include "widgets/scrolling.h"

namespace marrowick {
namespace {

using ScreenParts = WidgetFixture;

TEST_F(ScreenParts, AScreenThatReopensWhileItSlidesOutStays) {
  slideOut(stage, offscreen::right);
  wait(0.2);
  // Starts while the slide out is still under way. The end of the older slide must not hide the
  // screen or move it away afterwards.
  slideIn(stage, offscreen::left);
  wait(1);
  EXPECT_TRUE(rkIsVisible(stage));
  EXPECT_EQ(rkGetPosition(stage), Point());

  slideOut(stage, offscreen::right);
  wait(1);
  EXPECT_FALSE(rkIsVisible(stage));
}

TEST_F(ScreenParts, TheWayBackRestoresTheKeysAndOnlyAFocusThatIsStillThere) {
  int timesBack = 0;
  const ActorId button = createTextButton(stage, "Here", {}, {}).id;
  setLink(button, Direction::up, noActor);
  takeInput(button, backOnlyKeys([&] { ++timesBack; }), false);
  const WayBack wayBack = WayBack::fromHere();

  // Takes the keys away from the button, so the next ESC is not counted. That timesBack ends at 1
  // shows that the second ESC alone reached the restored keys.
  takeInput(stage, keyboardNavigation, false);
  press("ESC");
  EXPECT_TRUE(wayBack.restore(true));
  EXPECT_EQ(inputFocus(), button);
  press("ESC");
  EXPECT_EQ(timesBack, 1);

  // Resetting the screen removes the button, which leaves no focus to go back to.
  resetScreen(ScreenId::room);
  EXPECT_FALSE(wayBack.restore(true));
}

TEST_F(ScreenParts, ScrollingSpringsBackFromBothEnds) {
  const ActorId layer = createLayer(stage, "content");
  const struct {
    Point amount;
    double extraContent;
    double restsAt;
  } steps[] = {{{0, -2}, 500, -200},
               {{-1, 5}, 500, -300},
               {{0, -9}, 500, -500},
               {{0, 9}, 500, 0},
               {{0, -1}, -80, 0}};
  for (const auto& move : steps) {
    scrollView(move.amount, 100, move.extraContent, layer);
    wait(0.5);
    EXPECT_NEAR(rkGetPosition(layer).y, move.restsAt, 0.01);
  }

  // From rest at 0, a place at 700 lies 40 below the end of the span from 40 to 660, so the
  // content moves up by 40.
  scrollIntoView(700, {40, 660}, 500, layer);
  wait(0.5);
  EXPECT_NEAR(rkGetPosition(layer).y, -40, 0.01);
}

TEST_F(ScreenParts, AScrollButtonMovesTheContentByAFixedStep) {
  const ActorId layer = createLayer(stage, "content");
  // The scroll buttons are not given the layer; they move it through this wheel handler of the
  // stage.
  hookHandlers(stage, {.onMouseWheel = [&](const PointerEvent& wheel) {
                 scrollByWheel(wheel, 1000, layer);
               }});
  createScrollButtons(stage, stage, -100);
  click(findActor("btn down"));
  click(findActor("btn down"));
  click(findActor("btn up"));
  // Two steps down and one up leave a single step, which is 250.
  EXPECT_NEAR(rkGetPosition(layer).y, -250, 0.01);
}

TEST_F(ScreenParts, InspectionExplainsInsteadOfClickingUntilItIsEndedOrTheScreenChanges) {
  const ActorId root = resetScreen(ScreenId::deck);
  raiseScreen(root);
  ScreenView& view = engine().screens[ScreenId::deck];
  createInfoButton(root, root, {892, -360}, {-940, 300}, view, {}, true);
  int clicks = 0;
  const ActorId button =
      createFlatButton(root, {0, 0, 200, 80},
                       {.onClick = [&] { ++clicks; }, .tooltip = ButtonTooltip{"Explained", ""}})
          .id;

  click(view.infoButton);
  EXPECT_TRUE(shows("INSPECTION MODE ACTIVE"));
  click(button);
  EXPECT_TRUE(shows("Explained"));
  EXPECT_EQ(clicks, 0);
  click(view.infoButton);
  click(button);
  EXPECT_EQ(clicks, 1);

  click(view.infoButton);
  // Going back counts as a change of screen even though it leads to the same place, and so ends
  // the inspection and its tint.
  WayBack::fromHere().restore(true);
  EXPECT_FALSE(engine().infoVisible);
  EXPECT_FALSE(shows("INSPECTION MODE ACTIVE"));
  EXPECT_EQ(current<Scene>().color(root), white);
}

TEST_F(ScreenParts, AchievementBannersTakeTurnsAndGoAway) {
  showAchievementBanner("First");
  showAchievementBanner("Second");
  const auto isInSight = [](std::string_view title) {
    // The screen's top edge is at -540, so a waiting banner lies above it. It already exists,
    // which is why findText can find it.
    return drawnArea(rkGetChild(findText(title), 0)).y > -540;
  };
  wait(3);
  EXPECT_TRUE(isInSight("First"));
  EXPECT_FALSE(isInSight("Second"));
  wait(4);
  EXPECT_TRUE(isInSight("Second"));
  wait(2);
  EXPECT_EQ(rkGetChildrenCount(engine().achievementLayer), 0);
}

struct TextDialog : WidgetFixture {
  TextDialog() {
    // `beneath` is made by its member initialiser, before this body runs. It gets the focus first
    // so that the dialog has something to return it to.
    setInputFocus(beneath, false);
    createTextInput(
        false, "Team name", "Ow", "Rename", "Cancel",
        [this](const std::string& text) { answers.push_back(text); },
        [this] { answers.emplace_back("cancelled"); });
  }

  std::vector<std::string> answers;
  ActorId beneath =
      createTextButton(stage, "Beneath", [this] { answers.emplace_back("beneath"); }, {}).id;
};

TEST_F(TextDialog, HandsOverWhatWasTypedAndGivesTheInputBack) {
  type("ls");
  EXPECT_TRUE(shows("Owls_"));
  // The open dialog keeps this click from the button. The single "beneath" in the answers comes
  // from RETURN, after the focus was handed back.
  click(beneath);
  click("Rename");
  EXPECT_FALSE(shows("Team name"));
  EXPECT_EQ(inputFocus(), beneath);
  press("RETURN");
  EXPECT_THAT(answers, testing::ElementsAre("Owls", "beneath"));
}

TEST_F(TextDialog, IsCancelledOnceByEscape) {
  press("ESC");
  // The end of text editing may still be reported after ESC; it must not cancel a second time.
  onTextEditEnd(true);
  EXPECT_THAT(answers, testing::ElementsAre("cancelled"));
}

TEST_F(TextDialog, KeepsALongTextInsideItsBox) {
  type(std::string(60, 'W'));
  const Rectangle text = drawnArea(rkGetChild(textInput().textbox.title, 0));
  const Rectangle box = drawnArea(textInput().textbox.back);
  EXPECT_GT(text.x, box.x);
  EXPECT_LT(text.x + text.w, box.x + box.w);
}

}  // namespace
}  // namespace marrowick
