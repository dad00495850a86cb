/*
 * Rates cards as the computer would and compares the exact numbers, without playing any step. Each
 * row arranges a match, sets the score and clock, and asks rateCard about the first card of my
 * hand. The rest of the hand, both stacks, the piles, stamina, lead and time are there to shift
 * that rating. Changing a priority in the catalogue therefore means changing the rows that show
 * it.
 */
#include "catalogue/catalogue_fixture.h"
#include "rules/play/computer.h"

namespace marrowick {
namespace {

/// The first card of my hand is the one that is rated.
struct Rating {
  double ai = 0;
  Arrangement mine;
  Arrangement theirs;
  // Points ahead of the opponent; negative when behind.
  int lead = 0;
  int secondsPassed = 0;
};

class Priorities : public CatalogueFixture {
 protected:
  void checkRatings(std::initializer_list<Rating> ratings) {
    for (const Rating& rating : ratings) {
      arrange(rating.mine, rating.theirs);
      // Starting from 50 lets a row trail without a negative score: a lead of -1 gives 49 to 50.
      // It comes after arrange so that the scores apply to the match just laid out.
      enemy().score = 50;
      player().score = 50 + rating.lead;
      game().gameClock.secondsPassed = rating.secondsPassed;
      EXPECT_DOUBLE_EQ(rateCard(*player().hand.front(), game(), player()), rating.ai)
          << rating.mine.hand;
    }
  }
};

// One point of stamina turns buzzerBeater from 1 to 60: with 5 the layup beside it should go
// first, with 4 it no longer holds the shot back.
TEST_F(Priorities, SomeShotsWaitForTheRestOfTheHand) {
  checkRatings({
      {51, {.hand = "cornerThree"}},
      {.ai = 119, .mine = {.hand = "cornerThree"}, .secondsPassed = 690},
      {57.5, {.hand = "heatCheck"}},
      {54, {.hand = "heatCheck layup"}},
      {54, {.hand = "heatCheck"}, {.stack = "block"}},
      {1, {.hand = "buzzerBeater layup", .stamina = 5}},
      {60, {.hand = "buzzerBeater layup", .stamina = 4}},
  });
}

// A useless card is worth 0 while level and 1 when ahead, where using up time helps. comeback goes
// the other way and needs a deficit.
TEST_F(Priorities, ACardThatWouldDoNothingOnlyRunsTheClockDown) {
  checkRatings({
      {0, {.hand = "upAndUnder"}},
      {.ai = 1, .mine = {.hand = "upAndUnder"}, .lead = 1},
      {0, {.hand = "sixthMan layup"}},
      {0, {.hand = "planAhead"}},
      {0, {.hand = "signatureMove", .stack = "signatureMove"}},
      {0, {.hand = "controlDribble", .stack = "controlDribble"}},
      {0, {.hand = "stepback hookShot"}},
      {0, {.hand = "comeback"}},
      {.ai = 99, .mine = {.hand = "comeback"}, .lead = -1},
      {.ai = 1, .mine = {.hand = "analytics"}, .secondsPassed = 585},
      {.ai = 99, .mine = {.hand = "analyticsSpecial"}, .secondsPassed = 585},
      {.ai = 1, .mine = {.hand = "analyticsSpecial"}, .secondsPassed = 1200},
  });
}

// Only the front of their stack counts for upAndUnder: the same two cards give 99 or 30 depending
// on which comes first.
TEST_F(Priorities, FollowTheTable) {
  checkRatings({
      {99, {.hand = "upAndUnder"}, {.stack = "superstar foul"}},
      {30, {.hand = "upAndUnder"}, {.stack = "foul superstar"}},
      {20, {.hand = "illegalDefense"}, {.stack = "foul pass"}},
      {210, {.hand = "crossover layup three"}},
      {40, {.hand = "crossover layup heroBall"}},
      {103, {.hand = "energyDrink timeout rebound"}},
      {30, {.hand = "emptyTheBench", .stack = "outOfBounds"}},
      {3, {.hand = "emptyTheBench", .stack = "foul foul foul"}},
      {85, {.hand = "kickBall"}},
  });
}

TEST_F(Priorities, StaminaIsGainedBeforeItIsDoubled) {
  checkRatings({
      {290, {.hand = "timeout", .stack = "coastToCoast"}},
      {102, {.hand = "timeout doubleDouble"}},
      {1, {.hand = "timeout"}},
      {95, {.hand = "doubleDouble recovery"}},
  });

  // Stamina 4 already buys one three, which makes up a deficit of 3. A deficit of 4 takes both
  // threes and 6 stamina, so doubling becomes urgent and the rating jumps to 290.
  for (const auto& [deficit, ai] : {std::pair{3, 101}, {4, 290}}) {
    arrange({.hand = "doubleDouble three three", .stamina = 4});
    // Set on the card after arrange, as the row has no way to give a cost.
    player().hand.front()->setCost(1);
    enemy().score = deficit;
    EXPECT_EQ(rateCard(*player().hand.front(), game(), player()), ai);
  }
}

// The rating follows the best card on offer, so a choice of nothing but unwanted cards is worth 0.
TEST_F(Priorities, APickIsAsUrgentAsTheCardItWouldTake) {
  checkRatings({
      {90, {.hand = "showAndGo", .drawPile = "three recovery"}},
      {73, {.hand = "showAndGo", .drawPile = "jabStep"}},
      {1, {.hand = "showAndGo", .drawPile = "jabStep showAndGo", .stamina = 0}},
      {55, {.hand = "mastermindCoach", .drawPile = "three heatCheck dunk"}},
      {0, {.hand = "mastermindCoach", .drawPile = "turnover onFire foul"}},
      {100, {.hand = "oldSchool", .removePile = "three recovery"}},
      {0, {.hand = "oldSchool", .removePile = "brick"}},
  });
}

}  // namespace
}  // namespace marrowick
