/*
 * Checks buttons, labels, tooltips and key hints by making them on the fixture's empty stage and
 * then pointing, clicking and pressing keys as a player would. Results are read back from the
 * scene as scales, visibility, texts and drawn areas, in design coordinates whose origin is the
 * middle of the screen. The input helpers let the game run on before they return, so the
 * expectations see its answer.
 */
#include "widgets/button.h"

#include "engine/input/links.h"
#include "game/widgets/widget_fixture.h"
#include "widgets/key_icons.h"
#include "widgets/tooltip.h"

namespace marrowick {
namespace {

using Buttons = WidgetFixture;

TEST_F(Buttons, GrowUnderThePointerAndGlowOnlyForTheKeys) {
  std::vector<bool> clicksByKey;
  const auto note = [&](const PointerEvent& event) { clicksByKey.push_back(event.isKeyboard); };
  const ButtonActors left = createTextButton(stage, "Left", note, {.at = {-300, 0}});
  const ButtonActors right = createTextButton(stage, "Right", note, {.at = {300, 0}});
  // Without this link ARROW RIGHT would have no set way from the left button to the right one.
  linkLeftToRight({left.id, right.id});

  click("Left");
  EXPECT_EQ(rkGetScale(left.id), Scale(1.1));
  EXPECT_FALSE(rkIsVisible(left.glow));

  press("ARROW RIGHT");
  press("RETURN");
  EXPECT_EQ(rkGetScale(left.id), Scale(1));
  EXPECT_TRUE(rkIsVisible(right.glow));
  EXPECT_THAT(clicksByKey, testing::ElementsAre(false, true));
}

TEST_F(Buttons, WidenForTheirTextAndKeepTheAlignedEdge) {
  const TextButtonStyle style{.at = {420, 0}, .align = Align::right, .minWidth = 220};
  const ButtonActors narrow = createTextButton(stage, "OK", {}, style);
  const ButtonActors wide = createTextButton(stage, "A rather long caption", {}, style);
  // "OK" with its padding of 60 stays under minWidth, so 220 decides and the button spans 200 to
  // 420. The long caption outgrows the minimum, and the extra width goes to the left.
  EXPECT_EQ(narrow.size.w, 220);
  EXPECT_EQ(wide.size.w, measureText(fonts::main, "A rather long caption").w + 60);
  for (const ButtonActors& button : {narrow, wide}) {
    const Rectangle area = drawnArea(button.back);
    EXPECT_NEAR(area.x + area.w, 420, 0.01);
  }
}

TEST_F(Buttons, OpenTheirTooltipOnTheSideThatHasRoom) {
  const auto panelOfButtonAt = [&](double x) {
    hover(createButton(stage, {x, 0, 200, 100}, ninePatch(skins::green, skins::corner),
                       {.tooltip = ButtonTooltip{"Heading", "Text", 20}})
              .id);
    // Buttons of earlier calls stay on the stage, so a count of one also shows that the previous
    // tooltip is gone.
    EXPECT_EQ(rkGetChildrenCount(engine().tooltipLayer), 1);
    return drawnArea(findActor("tooltip back", engine().tooltipLayer));
  };
  constexpr double textInset = 17;
  EXPECT_NEAR(panelOfButtonAt(-600).x + textInset, -400, 0.01);
  EXPECT_NEAR(panelOfButtonAt(600).x + textInset, -30, 0.01);
  const Rectangle shifted = panelOfButtonAt(820);
  EXPECT_NEAR(shifted.x + shifted.w, 720 - textInset, 0.01);
  // -42 in all: the button's top is half of 100 above its y of 0, then come the 20 given to the
  // tooltip and 12 back up.
  EXPECT_NEAR(shifted.y, -50 + 20 - 12, 0.01);

  hover(Point{5, 5});
  EXPECT_FALSE(shows("Heading"));
}

TEST_F(Buttons, CanBeMadeByAScript) {
  console(
      "createButton(Engine.screens.room.actorID, 0, 0, 300, 100, "
      "NinePatch('btn3d/red', '', 30, 30), "
      "Button('main.ttf', 'Scripted', function() Engine.saveSlot = 3 end))");
  click("Scripted");
  EXPECT_EQ(engine().saveSlot, 3);
}

TEST_F(Buttons, LabelsShrinkTowardsTheEdgeThatTheyArePlacedBy) {
  const Label label = createLabel(
      stage, "A team with a very long name indeed",
      {.at = {100, 50}, .align = Align::right, .anchor = VerticalAlign::bottom, .maxWidth = 200});
  // The right edge at 100 less the full maxWidth of 200 puts the left edge at -100.
  const Rectangle area = drawnArea(rkGetChild(label.actor, 0));
  EXPECT_NEAR(area.x, -100, 0.01);
  EXPECT_NEAR(area.w, 200, 0.01);
  EXPECT_NEAR(area.y + area.h, 50, 0.01);
}

struct KeyHints : WidgetFixture {
  KeyHints() : WidgetFixture({.touchUI = false}) {}
};

TEST_F(KeyHints, FollowTheInputTypeInUse) {
  const KeyIcons icons = createKeyIcons(stage, KeyAction::endTurn);
  EXPECT_THAT(visibleTexts(icons.holder), testing::ElementsAre("RSHIFT"));
  // findActor passes over hidden actors, so the picture may exist as long as it is not shown.
  EXPECT_FALSE(findActor("ps5", icons.holder));

  setInputType("ps5");
  EXPECT_THAT(visibleTexts(icons.holder), testing::IsEmpty());
  EXPECT_TRUE(findActor("ps5", icons.holder));
}

}  // namespace
}  // namespace marrowick
