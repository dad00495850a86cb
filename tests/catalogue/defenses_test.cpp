/*
 * Stacks defenses and checks how they answer shots, raise costs and create cards. Since a defense
 * mostly acts in the other side's turn, rows either begin with it in a stack or use end to pass
 * the turn. Foul counts carry over from shot to shot, which is why the test about free throws sets
 * them directly.
 */
#include "catalogue/catalogue_fixture.h"

namespace marrowick {
namespace {

using Defenses = CatalogueFixture;

// Order decides between block and foul: the one in front is used up and the other stays. hookShot
// passes the block, so the first foul behind it answers, and the score of 2 stands with an andOne
// on top. The shooter's own stack does not answer.
TEST_F(Defenses, TheFirstStackedDefenseAnswersAShot) {
  check({
      {{.hand = "block"},
       {.hand = "three"},
       "block end three",
       "their score: 0; noise: 10; blocks: 1; discard: block"},
      {{.hand = "three"},
       {.stack = "block foul"},
       "three",
       "score: 0; their stack: foul; their fouls: 0"},
      {{.hand = "three"},
       {.stack = "foul block"},
       "three",
       "score: 0; hand: -; clock: 15; their stack: block; their fouls: 1"},
      {{.hand = "three", .stack = "block foul"}, {}, "three", "score: 3; stack: block foul"},
      {{.hand = "hookShot"},
       {.stack = "block foul foul"},
       "hookShot",
       "score: 2; hand: andOne; clock: 0; their stack: block foul; their fouls: 1"},
  });
}

// One foul takes the count from 4 to 5, and the three becomes three free throws. The layup then
// draws the second foul and adds two more, making five cards in hand, while the count stays at 5.
TEST_F(Defenses, FromTheFifthFoulTheShooterGetsFreeThrows) {
  arrange({.hand = "three layup"}, {.stack = "foul foul"});
  enemy().fouls = 4;
  // Read before the shot, because the three leaves the hand when played and the free throws must
  // carry its position.
  const int shooter = cardIn(player().hand, "three").position;
  run("three");
  expect("hand: layup freeThrow freeThrow freeThrow; score: 0; clock: 0; shot clock: 20");
  EXPECT_EQ(player().hand.back()->position, shooter);
  run("layup");
  expect("hand size: 5; their fouls: 5");
}

// A layup rises from 2 to 5 and a three from 3 to 5, each only under its own defense.
// perimeterDefense clears block and foul from its stack but leaves the pass.
TEST_F(Defenses, RaiseTheOpponentsCosts) {
  check({
      {{.hand = "clogThePaint layup"},
       {.hand = "layup three"},
       "clogThePaint end",
       "hand: layup; their hand: layup(cost 5) three"},
      {{.stack = "clogThePaint"}, {}, "end end", "stack: -"},
      {{.hand = "perimeterDefense", .stack = "block pass foul"},
       {.hand = "layup three"},
       "perimeterDefense",
       "stack: pass perimeterDefense; their hand: layup three(cost 5)"},
  });
}

// Both blocks show cost 0 until one is played; the other then returns to its usual cost, so
// boxAndOne pays for a single defense.
TEST_F(Defenses, RewardPlayingMoreDefense) {
  check({
      {{.hand = "boxAndOne block"}, {}, "boxAndOne", "hand: block; stack: boxAndOne"},
      {{.hand = "boxAndOne", .drawPile = "block block"},
       {},
       "boxAndOne end end",
       "hand: block(cost 0) block(cost 0)"},
      {{.hand = "block block", .stack = "boxAndOne"}, {}, "block", "stamina: 10; hand: block"},
      {{.hand = "fullCourtPressure foul layup"}, {}, "fullCourtPressure foul layup", "stamina: 6"},
      {{.hand = "fullCourtPressure foul"}, {}, "foul", "stamina: 10"},
      {{.hand = "zoneDefense foul", .drawPile = "layup three"},
       {},
       "zoneDefense foul",
       "hand: layup; stack: zoneDefense foul"},
  });
}

// The clock stands at 15 after boxOut and rebound, so only boxOut took time. INSTANT is gone once
// the rebound is played. deflection makes a shotclockViolation only when it finds no pass to take.
TEST_F(Defenses, CreateCards) {
  check({
      {{.hand = "boxOut rebound"},
       {},
       "boxOut",
       "hand: rebound(INSTANT 2); draw: rebound(INSTANT 2); upgrades: -"},
      {{.hand = "boxOut rebound"},
       {},
       "boxOut rebound",
       "clock: 15; discard: boxOut rebound(cost 1)"},
      {{.hand = "steal", .drawPile = "layup"},
       {},
       "steal",
       "draw: fastBreak layup; discard: steal(cost 2); steals: 1"},
      {{.hand = "steal"}, {}, "steal end", "discard: steal"},
      {{.hand = "doubleTeam doubleTeam"},
       {},
       "doubleTeam end",
       "their draw: brick; removed: doubleTeam"},
      {{.hand = "deflection"}, {.stack = "block"}, "deflection", "their draw: shotclockViolation"},
      {{.hand = "deflection"},
       {.stack = "block lobPass pass"},
       "deflection",
       "their stack: block pass; their draw: -"},
  });
}

}  // namespace
}  // namespace marrowick
