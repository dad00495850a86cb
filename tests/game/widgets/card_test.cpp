/*
 * Checks what a card's face shows, how its cost, hints and tearing behave over time, and where the
 * hints are placed. Most tests put a copy of a card on the stage through show() and then read its
 * visible texts or drawn areas back. Settings are changed through the engine's shared state, which
 * the next card or tooltip made picks up.
 */
#include "engine/scene/transitions.h"
#include "game/widgets/widget_fixture.h"
#include "rules/cards/cards.h"
#include "widgets/cards/card_actor.h"
#include "widgets/cards/card_hints.h"
#include "widgets/cards/card_labels.h"
#include "widgets/cards/locked_card.h"

namespace marrowick {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

struct CardFaces : WidgetFixture {
  // Works on a clone, so that the changed position and name do not reach the shared card entry.
  // Both are set before the actor is created, since the face is built from them.
  CardPtr show(std::string_view id, int position = teamPosition) {
    const CardPtr card = cloneCard(cardEntry(id));
    card->position = position;
    card->playerName = "Okafor";
    createCardActor(stage, *card, false);
    return card;
  }
};

TEST_F(CardFaces, EveryTextStaysOnItsCardAndLargeEnoughToRead) {
  for (const CardPtr& entry : getSortedCards()) {
    if (entry->is(participantPrototypeID)) continue;
    SCOPED_TRACE(entry->cardID);
    const CardPtr card = show(entry->cardID, 1);
    const Rectangle frame = drawnArea(card->okvirID);
    for (const char* name : {"card name", "card type", "card descr", "position text"}) {
      const Rectangle text = drawnArea(rkGetChild(findActor(name, card->actorID), 0));
      EXPECT_TRUE(frame.contains(text.position())) << name;
      EXPECT_TRUE(frame.contains(text.position() + Point{text.w, text.h})) << name;
      EXPECT_GT(text.h, 20) << name;
    }
    // Clears the stage so that the cards of the whole list do not pile up on it.
    rkRemoveChildren(stage);
  }
}

TEST_F(CardFaces, NameThePlayerOrThePositionAsTheSettingsSay) {
  // Makes a new card per call, because the settings are read when the face is built. The search
  // stays below that card, so plates of earlier ones are not found; a missing or hidden plate
  // gives an empty string.
  const auto plateOf = [&](int position) {
    const ActorId plate = findActor("position text", show("dunk", position)->actorID);
    return plate ? visibleTexts(plate).at(0) : "";
  };
  EXPECT_EQ(plateOf(2), "PF");
  EXPECT_EQ(plateOf(teamPosition), "");
  engine().showPlayerNamesOnCards = true;
  EXPECT_EQ(plateOf(2), "Okafor");
  engine().isTeamEditor = true;
  EXPECT_EQ(plateOf(2), "");
}

TEST_F(CardFaces, ADelayedCostWaitsForTheTimelineAndANegativeOneIsNotShown) {
  const CardPtr card = show("three");
  // Keeps the timeline busy for a second. The delayed change queues behind it, so after half a
  // second the old cost of 3 is still shown.
  rkWait(1);
  card->costToPlay = 2;
  setVisibleCardCost(*card, true);
  wait(0.5);
  EXPECT_THAT(visibleTexts(card->costID), ElementsAre("3"));
  settle();
  EXPECT_THAT(visibleTexts(card->costID), ElementsAre("2"));

  card->costToPlay = -1;
  setVisibleCardCost(*card, false);
  EXPECT_THAT(visibleTexts(card->costID), IsEmpty());
}

TEST_F(CardFaces, AreExplainedOnlyInInspectionModeAndThroughTheWordsOfTheExplanations) {
  const CardPtr card = show("hookShot");
  createCardDescriptionTooltips(*card, 0);
  EXPECT_EQ(rkGetChildrenCount(engine().tooltipLayer), 0);

  engine().infoVisible = Inspection::exploring;
  createCardDescriptionTooltips(*card, 0);
  step();
  const std::vector<std::string> texts = visibleTexts(engine().tooltipLayer);
  // Titles are looked up in hints() instead of being spelled out, so rewording an explanation does
  // not break the test.
  EXPECT_THAT(texts, Contains(hints().at("unstoppable").title));
  EXPECT_THAT(texts, Contains(hints().at("instant").title));
  EXPECT_TRUE(findActor("card frame", engine().tooltipLayer));
}

TEST(CardHints, KeepClearOfTheCardAndAboveTheBottomOfTheScreen) {
  EXPECT_EQ(placeCardHints({-500, 0}).firstTooltip, Point(-320, -215));
  EXPECT_EQ(placeCardHints({-500, 0}).firstPreview.x, 770);
  // The offset of -215 seen above would give -595, beyond the screen's top at -540, so the column
  // is held at -520.
  EXPECT_EQ(placeCardHints({200, -380}).firstTooltip, Point(-470, -520));
  EXPECT_EQ(placeCardHints({200, 0}).firstPreview.x, -760);

  EXPECT_EQ(fitHintColumn(100, 300).top, 100);
  // From 100 a column of 600 would end at 700. Moved up to -60 it ends at 540, the bottom edge;
  // one of 1300 exceeds the full height of 1080 and has to be scaled.
  EXPECT_EQ(fitHintColumn(100, 600).top, -60);
  EXPECT_EQ(fitHintColumn(100, 1300).scale, 1080.0 / 1300);
}

TEST_F(CardFaces, ATornCardLeavesNoPieceBehind) {
  const CardPtr card = show("dunk");
  transitionVisible(card->actorID, false);
  tearCard(card->actorID, cardCorner({}));
  wait(0.3);
  EXPECT_TRUE(findActor("cards/parts/piece2"));
  settle();
  // The child that remains is the card's own actor, which was hidden and not removed.
  EXPECT_EQ(rkGetChildrenCount(stage), 1);
}

TEST_F(CardFaces, TheLockedCardTicksThePlacesThatAreGoodEnough) {
  // With 10 as the limit, place 10 still earns the green mark and place 11 the red one. REB comes
  // first, so green lies above red.
  const ActorId card = createLockedCard(stage, {10, {"REB", "AST"}, {10, 11}});
  EXPECT_THAT(visibleTexts(card), ElementsAre(testing::HasSubstr("top 10"), "REB #10", "AST #11"));
  EXPECT_LT(rkGetPosition(findActor("ui/checkmarkGreen")).y,
            rkGetPosition(findActor("ui/checkmarkRed")).y);
}

}  // namespace
}  // namespace marrowick
