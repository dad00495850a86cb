/*
 * Plays cards that find, draw, improve or remove other cards or gain stamina, then compares piles
 * and counters with written facts. Each table row goes to check, which lays out both sides, runs
 * the steps in order and reads the facts afterwards. Pile facts describe the cards in play and
 * upgrades describes the deck, so a row naming both tells a passing change from a lasting one.
 */
#include "catalogue/catalogue_fixture.h"

namespace marrowick {
namespace {

using Actions = CatalogueFixture;

// Only two of the three threes reach the hand although ballhog ends with DRAW 3: the draw uses the
// old count, and the raise shows afterwards.
TEST_F(Actions, FindShots) {
  check({
      {{.hand = "ballhog pass", .stack = "lobPass", .drawPile = "three three three"},
       {},
       "ballhog",
       "hand: pass three three; destroyed: lobPass; upgrades: ballhog(DRAW 3, LEVERAGE 2)"},
      {{.hand = "layup postup pass"}, {}, "postup", "hand: hookShot; removed: layup pass postup"},
      {{.hand = "crossover heatCheck block", .drawPile = "layup"},
       {},
       "crossover",
       "hand: heatCheck(cost 3) block layup(cost 0)"},
      {{.hand = "drive", .drawPile = "pass block", .discardPile = "three"},
       {},
       "drive",
       "hand: three(cost 2) pass(cost 0)"},
  });
}

// The discarded three has UNSTOPPABLE 2 while the deck shows no upgrade, so stepback works for
// this match only; eurostep changes the deck's layup. In the last row each recovery adds 9, taking
// 10 to 19 and then 28.
TEST_F(Actions, ImproveShots) {
  check({
      {{.hand = "hookShot stepback three"},
       {.stack = "block"},
       "stepback three",
       "score: 3; discard: three(UNSTOPPABLE 2); upgrades: -; removed: stepback"},
      {{.hand = "eurostep three"}, {}, "eurostep three", "stack: eurostep"},
      // The shooter's stack hears of the shot before the defender's.
      {{.hand = "layup", .stack = "eurostep"},
       {.stack = "block"},
       "layup",
       "score: 2; upgrades: layup(UNSTOPPABLE 1); removed: eurostep"},
      {{.hand = "eurostep"}, {}, "end", "deck: -"},
      {{.hand = "signatureMove recovery"},
       {},
       "signatureMove recovery",
       "hand: recovery; removed: signatureMove recovery(ENERGY 10)"},
      // What happens to the clone does not reach the deck.
      {{.hand = "recovery", .stack = "signatureMove"},
       {},
       "recovery recovery",
       "stamina: 28; upgrades: recovery(ENERGY 10)"},
  });
}

// Position in their stack matters to upAndUnder, which takes the superstar in front; pumpFake
// passes over it to the block.
TEST_F(Actions, OpenUpTheDefense) {
  check({
      {{.hand = "upAndUnder"},
       {.stack = "superstar block"},
       "upAndUnder",
       "their stack: block; their discard: superstar"},
      {{.hand = "pumpFake", .drawPile = "layup"},
       {.stack = "superstar block"},
       "pumpFake",
       "hand: layup; their stack: superstar"},
      {{.hand = "illegalDefense"},
       {.stack = "superstar block"},
       "illegalDefense",
       "draw: technicalFreeThrow technicalFreeThrow; removed: illegalDefense"},
  });
}

// The cost of 0 that jabStep gives is gone after the turn ends. With controlDribble the hand of
// nine is the three already held plus all eight cards of the draw pile. A three beside sixthMan
// stops both its draw and its change of cost.
TEST_F(Actions, DrawCards) {
  check({
      {{.hand = "jabStep", .drawPile = "three dunk layup"},
       {},
       "jabStep",
       "hand: three(cost 0) dunk(cost 0)"},
      {{.hand = "jabStep", .drawPile = "three"}, {}, "jabStep end", "hand: three"},
      {{.hand = "backdoorCut", .drawPile = "pass layup"},
       {},
       "backdoorCut",
       "hand: pass(cost 0) layup"},
      {{.hand = "lobPass pass", .stack = "backdoorCut backdoorCut"},
       {},
       "lobPass",
       "stamina: 10; discard: backdoorCut; hand: pass(cost 0)"},
      {{.hand = "controlDribble three", .drawPile = "pass pass pass foul foul foul foul foul"},
       {},
       "controlDribble end end",
       "hand size: 9; discard: controlDribble"},
      {{.hand = "sixthMan", .drawPile = "pass pass pass pass"},
       {},
       "sixthMan",
       "hand size: 3; discard: sixthMan(cost 1)"},
      {{.hand = "sixthMan three", .drawPile = "pass"},
       {},
       "sixthMan",
       "hand: three; discard: sixthMan"},
      {{.hand = "showAndGo", .drawPile = "pass three dunk"},
       {},
       "showAndGo pick:three",
       "hand: three; clock: 15"},
      {{.hand = "showAndGo", .drawPile = "showAndGo turnover three"},
       {},
       "auto:showAndGo",
       "hand: three"},
  });
}

// planAhead gains 3 from three cards in the draw pile and ignores the one in the discard pile.
// Doubling 2000000000 would overflow an int, so the result has to stop at 2147483647.
TEST_F(Actions, GainStamina) {
  check({
      {{.hand = "coastToCoast"}, {}, "coastToCoast end end", "stamina: 10"},
      {{.stack = "coastToCoast coastToCoast", .stamina = 2}, {}, "end end", "stamina: 5"},
      {{.hand = "jumpBall three dunk", .drawPile = "foul foul foul foul foul foul foul"},
       {},
       "jumpBall",
       "stamina: 19; hand size: 6; discard: three dunk; removed: jumpBall"},
      {{.hand = "recovery"},
       {},
       "recovery",
       "stamina: 19; removed: recovery(ENERGY 10); upgrades: recovery(ENERGY 10)"},
      {{.hand = "planAhead", .drawPile = "pass pass pass", .discardPile = "pass"},
       {},
       "planAhead",
       "stamina: 13; clock: 0"},
      {{.hand = "rebound", .drawPile = "pass"},
       {},
       "rebound",
       "stamina: 11; hand: pass; rebounds: 1; discard: rebound(cost 1)"},
      {{.hand = "fastBreak", .drawPile = "pass"},
       {},
       "fastBreak",
       "stamina: 13; hand: pass; removed: fastBreak"},
      {{.hand = "timeout"}, {}, "timeout", "stamina: 13; noise: 13; clock: 0; discard: timeout"},
      {{.hand = "doubleDouble"}, {}, "doubleDouble", "stamina: 20; discard: doubleDouble(cost 1)"},
      {{.hand = "doubleDouble", .stamina = 2000000000}, {}, "doubleDouble", "stamina: 2147483647"},
  });
}

// The hand holds one card, so a divisor of 5 is reached only if the nine removed passes count as
// deck too; the shot clock then goes from 20 to 22. Divisors of 0 and -1 must add nothing rather
// than divide or take plays away.
TEST_F(Actions, OffensiveReboundAddsPlaysForTheWholeDeck) {
  for (const auto& [div, shotClock] : {std::pair{5, 22}, {0, 20}, {-1, 20}}) {
    arrange(
        {.hand = "offensiveRebound", .removePile = "pass pass pass pass pass pass pass pass pass"});
    // Has to follow arrange, which lays out the hand this card is taken from.
    player().hand.front()->setParam(Param::boostable(Param::DIV, div));
    play("offensiveRebound");
    EXPECT_EQ(game().shotClockRemaining, shotClock);
    expect("rebounds: 1; discard: -");
  }
}

}  // namespace
}  // namespace marrowick
