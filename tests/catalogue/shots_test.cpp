/*
 * Plays shots and checks score, noise, time and what becomes of the card afterwards. Many rows
 * repeat a shot with and without a block in the other stack, since some effects need a basket and
 * others happen regardless. Costs that change over time are followed with end, where two of them
 * lead back to my own turn.
 */
#include "catalogue/catalogue_fixture.h"

namespace marrowick {
namespace {

using Shots = CatalogueFixture;

// The layup gives the usual price of a play: 2 stamina, 15 seconds and one play off the shot
// clock. Two blocked shots bring the noise down from 5 to 0 and no further. A played openThree is
// discarded, but one still held at the end of the turn is removed.
TEST_F(Shots, ScoreAndRouseTheCrowd) {
  check({
      {{.hand = "layup"},
       {},
       "layup",
       "score: 2; stamina: 8; clock: 15; shot clock: 19; discard: layup"},
      {{.hand = "three"}, {}, "three", "score: 3; stamina: 7; noise: 5"},
      {{.hand = "splash"}, {}, "splash", "score: 3; noise: 11"},
      {{.hand = "dunk"}, {}, "dunk", "score: 2; noise: 10"},
      {{.hand = "dunk splash"}, {.stack = "block block"}, "dunk splash", "score: 0; noise: 0"},
      {{.hand = "openThree openThree"},
       {},
       "openThree end",
       "score: 3; discard: openThree; removed: openThree"},
  });
}

// Only the type of the card that heroBall leaves is checked, so any Hindrance will do.
TEST_F(Shots, UnstoppableOnesPassABlock) {
  check({
      {{.hand = "hookShot"}, {.stack = "block"}, "hookShot", "score: 2; their stack: block"},
      {{.hand = "deepThree"}, {.stack = "block"}, "deepThree", "score: 3; noise: 9"},
      {{.hand = "floater", .drawPile = "pass"},
       {.stack = "block"},
       "floater",
       "score: 2; hand: pass"},
      {{.hand = "heroBall"}, {.stack = "block"}, "heroBall", "score: 3; hand types: Hindrance"},
  });
}

// The fadeaway scores 2, comes back through pickAndRoll and scores 3, making 5. It then lies in
// the discard pile without a POINTS difference, so the raise lasts for one shot and never reaches
// the deck.
TEST_F(Shots, ChangeAsTheyArePlayed) {
  check({
      {{.hand = "fadeawayJumpShot"},
       {},
       "fadeawayJumpShot",
       "score: 2; discard: fadeawayJumpShot(POINTS 3); upgrades: -"},
      {{.hand = "fadeawayJumpShot pickAndRoll"},
       {},
       "fadeawayJumpShot pickAndRoll fadeawayJumpShot",
       "score: 5; discard: pickAndRoll fadeawayJumpShot"},
      {{.hand = "onFire", .drawPile = "pass"},
       {},
       "onFire",
       "score: 3; draw: onFire(cost 2) pass; upgrades: -"},
      {{.hand = "onFire"}, {}, "end", "removed: onFire"},
  });
}

// The discount ends with the turn, and the opponent's shots do not give one. onFire appears only
// after a basket.
TEST_F(Shots, HeatCheckGrowsCheaperAndCatchesFire) {
  check({
      {{.hand = "heatCheck layup"}, {}, "layup", "hand: heatCheck(cost 3)"},
      {{.hand = "heatCheck layup"}, {}, "layup end", "hand: heatCheck"},
      {{.hand = "heatCheck"}, {.hand = "layup"}, "end layup", "hand: heatCheck"},
      {{.hand = "heatCheck"}, {}, "heatCheck", "score: 3; hand: onFire"},
      {{.hand = "heatCheck"}, {.stack = "block"}, "heatCheck", "score: 0; hand: -"},
  });
}

// Each round in hand takes 1 off, and playing the card brings back its full cost.
TEST_F(Shots, CornerThreeGrowsCheaperWhileHeld) {
  check({
      {{.hand = "cornerThree"}, {}, "end end", "hand: cornerThree(cost 2)"},
      {{.hand = "cornerThree"}, {}, "end end end end", "hand: cornerThree(cost 1)"},
      {{.hand = "cornerThree"}, {}, "end end cornerThree end end", "score: 3; hand: cornerThree"},
  });
}

// buzzerBeater spares the free throws in hand. circusShot improves the timeout in the deck even
// when blocked.
TEST_F(Shots, WorkOnTheRestOfTheHand) {
  check({
      {{.hand = "pass freeThrow buzzerBeater layup andOne"},
       {},
       "buzzerBeater",
       "score: 3; noise: 25; hand: freeThrow andOne; discard: pass layup buzzerBeater"},
      {{.hand = "timeout circusShot"},
       {.stack = "block"},
       "circusShot",
       "score: 0; removed: circusShot; upgrades: timeout(ENERGY 4, NOISE 9)"},
  });
}

// Events pile up over the match, so the missing shake has to be checked before the second dunk.
// The first dunk uses up the block.
TEST_F(Shots, OnlyADunkThatScoresShakesTheCamera) {
  arrange({.hand = "dunk dunk"}, {.stack = "block"});
  play("dunk");
  EXPECT_THAT(view->events, testing::Not(testing::Contains("shake")));
  play("dunk");
  EXPECT_THAT(view->events, testing::Contains("shake"));
}

// Each free throw makes the next one dearer: the first costs 0, the second 1, which leaves 9
// stamina, and the third shows 2.
TEST_F(Shots, FreeThrowsTakeNoTimeAndCannotBeDefended) {
  check({
      {{.hand = "freeThrow freeThrow freeThrow"},
       {.stack = "block foul"},
       "freeThrow freeThrow",
       "score: 2; stamina: 9; clock: 0; hand: freeThrow(cost 2); removed: freeThrow freeThrow; "
       "their stack: block foul"},
      {{.hand = "technicalFreeThrow", .drawPile = "pass"},
       {},
       "technicalFreeThrow",
       "score: 1; hand: pass; removed: technicalFreeThrow"},
      {{.hand = "andOne"}, {}, "andOne", "score: 1; noise: 8; removed: andOne"},
  });
}

}  // namespace
}  // namespace marrowick
