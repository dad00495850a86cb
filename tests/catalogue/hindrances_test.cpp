/*
 * Plays the cards that mostly hurt their holder and checks both the harm and the way to be rid of
 * it. Several act without being played, by lying in a hand or by being drawn, so the rows differ
 * mainly in where the card starts. Paired rows place the same card on the other side or in another
 * pile to show when it stays quiet.
 */
#include "catalogue/catalogue_fixture.h"

namespace marrowick {
namespace {

using Hindrances = CatalogueFixture;

// Both blocks go and the foul stays while goaltending lifts the noise from 5 to 55. A waiting
// outOfBounds removes itself with the next card its owner plays, here the block, so the later
// layup is discarded as usual. The opponent's layup does not set it off.
TEST_F(Hindrances, TradeADrawbackForAnEffect) {
  check({
      {{.hand = "goaltending", .stack = "block foul block"},
       {},
       "goaltending",
       "noise: 55; stack: foul; discard: block block; removed: goaltending"},
      {{.hand = "backcourtViolation", .stack = "block superstar"},
       {},
       "backcourtViolation",
       "shot clock: 24; stack: -; removed: backcourtViolation"},
      {{.hand = "outOfBounds block layup"},
       {},
       "outOfBounds block layup",
       "stack: -; removed: outOfBounds block; discard: layup"},
      {{.stack = "outOfBounds"},
       {.hand = "layup"},
       "end layup",
       "stack: outOfBounds; their discard: layup"},
  });
}

// A refused shot changes nothing: stamina stays at 10 and both cards stay in hand.
TEST_F(Hindrances, ShotclockViolationForbidsItsHoldersShots) {
  check({
      {{.hand = "layup shotclockViolation"}, {}, "layup", "score: 0; stamina: 10; hand size: 2"},
      {{.hand = "layup shotclockViolation"},
       {},
       "shotclockViolation layup",
       "score: 2; removed: shotclockViolation"},
      {{.hand = "layup"}, {.hand = "shotclockViolation"}, "layup", "score: 2"},
  });
}

// Being drawn is what sets the brick off. One already in hand lets both the layup and a newly
// drawn three stay.
TEST_F(Hindrances, BrickDiscardsShotsWhenDrawn) {
  check({
      {{.hand = "layup fastBreak block three", .drawPile = "brick"},
       {},
       "fastBreak brick",
       "hand: block; discard: layup three; removed: fastBreak brick"},
      {{.hand = "layup brick fastBreak", .drawPile = "three"},
       {},
       "fastBreak",
       "hand: layup brick three"},
      // Even the shot that draws it, which has scored by then.
      {{.hand = "floater", .drawPile = "brick"},
       {},
       "floater",
       "score: 2; hand: brick; discard: floater"},
  });
}

// The card itself moves below the opponent's layup, yet the deck it came from keeps its entry.
TEST_F(Hindrances, TurnoverGoesToTheOpponent) {
  check({
      {{.hand = "turnover"},
       {.drawPile = "layup"},
       "turnover",
       "their draw: layup turnover(cost 2); deck: turnover"},
      {{.hand = "turnover pickAndRoll"}, {}, "pickAndRoll", "hand: turnover(cost 0)"},
  });
}

// Tests both sides of the limit. The starting stamina of 10 covers either cost.
TEST_F(Hindrances, ATurnoverOfCostNineIsAnAchievement) {
  for (const int cost : {8, 9}) {
    arrange({.hand = "turnover"});
    player().hand.front()->setCost(cost);
    play("turnover");
    EXPECT_EQ(view->achievements.size(), cost == 9 ? 1U : 0U);
  }
}

}  // namespace
}  // namespace marrowick
