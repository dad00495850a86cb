/*
 * Checks the card viewer and the pick screen on top of a running match. The fixture stages a
 * campaign and a match, and the tests then open piles by key or by playing a card that asks for a
 * choice. What is shown is compared with the match's own piles through each shown card's source.
 */
#include "engine/engine.h"
#include "engine/input/focus.h"
#include "engine/input/keyboard.h"
#include "engine/scene/actors.h"
#include "game_support/match_driver.h"
#include "screens/viewer/deck_view.h"

namespace marrowick {
namespace {

using testing::Contains;
using testing::SizeIs;

class Viewer : public MatchDriver {
 protected:
  Viewer() {
    stageCampaign();
    stageNextMatch();
    settle();
  }

  static Participant& player() { return *currentGame().player; }

  // Presses the first key that the keyboard has for the action, so the tests name no keys; an
  // action without a key would fail here.
  void pressKeyFor(KeyAction action) { press(keyboard()[action].keys.at(0)); }

  // The asking card is put in front of the hand, with stamina staged to play it. A failed ASSERT
  // leaves just this helper, and the calling test goes on.
  void playCardThatAsks(std::string_view id) {
    stageCards(player(), player().hand, {id, "dunk"});
    stageStamina(player(), 9);
    settle();
    click(player().hand.front()->okvirID);
    ASSERT_TRUE(isOnTop(ScreenId::pick));
  }

  static Pile shownCards() {
    Pile sources;
    for (const ShownCardPtr& card : deckView().pile) sources.push_back(card->source);
    return sources;
  }

  // Scrolling down moves the card layer up, to a negative y; the sign is turned so that the value
  // grows downwards.
  static double scrolled() { return -rkGetPosition(deckView().cardLayer).y; }
};

// The way leads over three piles, yet a single ESC returns to the match with its old focus, and
// the next one opens the match's menu.
TEST_F(Viewer, LeadsBackToTheMatchFromAnyPileThatItWentOnTo) {
  const ActorId focus = inputFocus();
  pressKeyFor(KeyAction::deck);
  EXPECT_TRUE(shows("C  " + player().originalTeam->players.front()) && shows("Team cards"));
  pressKeyFor(KeyAction::removePile);
  EXPECT_TRUE(shows("No cards"));
  click(deckView().iconDrawPile.gfx);
  EXPECT_THAT(deckView().pile, SizeIs(player().drawPile.size()));

  press("ESC");
  EXPECT_TRUE(isOnTop(ScreenId::match));
  EXPECT_EQ(inputFocus(), focus);
  press("ESC");
  EXPECT_TRUE(shows("Exit to main menu"));
}

// The same cards must be shown, but in another order than they will be drawn in, and the draw pile
// itself must not be rearranged for that.
TEST_F(Viewer, NeitherGivesAwayNorChangesTheOrderOfTheDrawPile) {
  const std::vector<CardPtr> order = player().drawPile;
  pressKeyFor(KeyAction::drawPile);
  EXPECT_THAT(shownCards(), testing::UnorderedElementsAreArray(order));
  EXPECT_THAT(shownCards(), testing::Not(testing::ElementsAreArray(order)));
  EXPECT_THAT(player().drawPile, testing::ElementsAreArray(order));
}

TEST_F(Viewer, ScrollsByKeysButtonsAndSwipes) {
  pressKeyFor(KeyAction::deck);
  const ShownCard& last = *deckView().pile.back();
  for (int row = 0; row < 6; ++row) press("ARROW DOWN");
  EXPECT_EQ(inputFocus(), last.okvirID);
  // The last row stands 250 below the top of the view. At the bottom the down button moves
  // nothing, and one click up goes back by 250.
  EXPECT_NEAR(last.viewPos.y - scrolled(), 250, 1);

  const double bottom = scrolled();
  click(findActor("btn down"));
  EXPECT_NEAR(scrolled(), bottom, 1);
  click(findActor("btn up"));
  EXPECT_NEAR(scrolled(), bottom - 250, 1);

  engine().scrollUsingButtons = false;
  // Opened again after the setting is changed; the buttons are then missing, and a swipe has to
  // scroll instead.
  pressKeyFor(KeyAction::deck);
  EXPECT_FALSE(findActor("btn down"));
  swipe(deckView().pile[1]->okvirID, {0, -200});
  EXPECT_GT(scrolled(), 100);
}

TEST_F(Viewer, APickStaysUntilAnAllowedNumberIsConfirmed) {
  playCardThatAsks("jackOfAllTrades");
  const std::vector<ShownCardPtr> cards = pickView().pile;
  for (const Index place : {0, 1, 2, 3}) click(cards[place]->okvirID);
  // Drops the sounds of the clicks so far, so that the disabled sound below comes from the refused
  // Confirm or ESC.
  takeSounds();
  click("Confirm");
  press("ESC");
  EXPECT_THAT(takeSounds(), Contains("disabled.wav"));

  click(pickView().iconDeck.gfx);
  click("Close");
  ASSERT_TRUE(isOnTop(ScreenId::pick));
  // A second click takes the card out of the choice. The count falls from 4 to 3, which also shows
  // that the choice outlived the visit to the deck.
  click(cards[1]->okvirID);
  EXPECT_TRUE(shows("(3)"));

  // The second press comes before the first has settled, and the choice must still be carried out
  // once.
  pressWithoutSettling("RSHIFT");
  press("RSHIFT");
  EXPECT_TRUE(isOnTop(ScreenId::match));
  for (const Index place : {0, 1, 2, 3}) {
    EXPECT_EQ(player().removePile.holds(*cards[place]->source), place != 1);
  }
  expectScreenInStep();
}

// With the setting on, the click alone closes the pick; with it off, the pick waits for Confirm.
// Either way the chosen card ends up in the hand.
TEST_F(Viewer, OneCardConfirmsItselfUnlessTheSettingsSayOtherwise) {
  for (const bool isAutomatic : {true, false}) {
    engine().autoConfirmOneCard = isAutomatic;
    playCardThatAsks("showAndGo");
    const ShownCardPtr card = pickView().pile.front();
    click(card->okvirID);
    EXPECT_EQ(isOnTop(ScreenId::match), isAutomatic);
    if (!isAutomatic) click("Confirm");
    EXPECT_TRUE(player().hand.holds(*card->source));
  }
}

}  // namespace
}  // namespace marrowick
