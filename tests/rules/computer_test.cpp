/*
 * Checks how the computer rates its cards, orders them and plays a turn. The computer is the enemy
 * side here: arrange lays out both sides, the test adjusts costs, scores or the clock, and then
 * asks for a rating, an order or a turn. Such changes have to follow arrange, which deals new
 * piles.
 */
#include "rules/play/computer.h"

#include "rules_fixture.h"

namespace marrowick {
namespace {

class ComputerTest : public RulesFixture {
 protected:
  // Answers the ids in the order in which the computer prefers them, for the game as it stands at
  // the call.
  static std::string order() { return ids(orderCardsByAIscore(game(), enemy())); }
};

TEST_F(ComputerTest, AShotIsRatedByPointsCostDefencesAndTheClock) {
  define("foul", {.cardType = CardTypes::Defense});
  struct Case {
    std::string defences;
    int cost = 3;
    int unstoppable = 0;
    int fouls = 0;
    int secondsPassed = 0;
    double ai = 0;
    // The place, counted from 1, of the defence that the shot would take off the stack; empty if
    // it takes none.
    std::optional<int> removesBlock;
  };
  // Quarters last 720 seconds, so 690 is 30 seconds before the end of the first, where the rating
  // doubles from 60 to 120, and 2160 is the start of the fourth. In "block foul" and "foul block"
  // alike the foul is the one picked, at place 2 and 1.
  const Case cases[] = {
      {.ai = 60},
      {.secondsPassed = 690, .ai = 120},
      {.cost = 0, .secondsPassed = 690, .ai = 199},
      {.defences = "block foul", .cost = 1, .ai = 60.1, .removesBlock = 2},
      {.defences = "foul block", .cost = 1, .ai = 70, .removesBlock = 1},
      {.defences = "foul", .cost = 1, .fouls = 4, .ai = 60.25, .removesBlock = 1},
      {.defences = "foul", .cost = 1, .secondsPassed = 2160, .ai = 60.25, .removesBlock = 1},
      {.defences = "block foul", .cost = 1, .unstoppable = 1, .ai = 75.5},
  };
  for (const Case& test : cases) {
    arrange({.stack = test.defences}, {.hand = "three"});
    Card& shot = *enemy().hand[0];
    shot.setCost(test.cost);
    shot.setParam(Param::unstoppable(test.unstoppable));
    player().fouls = test.fouls;
    secondsPassed() = test.secondsPassed;
    // Rating also sets removesBlock on the card, so this has to run before the next check.
    EXPECT_DOUBLE_EQ(rateCard(shot, game(), enemy()), test.ai);
    EXPECT_EQ(shot.removesBlock, test.removesBlock) << test.ai;
  }
}

TEST_F(ComputerTest, TiesGoToDrawsThenToPointsWhenTiredThenToCheapAndNoisyCards) {
  define("draw", {.cost = 3, .params = {Param::draw(1)}});
  define("points", {.cost = 2, .params = {Param::points(1)}});
  define("noise", {.params = {Param::noise(5)}});
  // Rated 0, it is missing from every order below, not just put last.
  define("never", {.computeAI = defaultComputeAI(0)});
  arrange({}, {.hand = "never filler points noise draw three"});
  EXPECT_EQ(order(), "three draw noise filler points");
  enemy().energyCurrent = 3;
  EXPECT_EQ(order(), "three draw points noise filler");
  game().noise = 81;
  EXPECT_EQ(order(), "three draw points filler noise");

  player().score = 5;
  // Two minutes before the end of four quarters of 720 seconds. Five points for the player put the
  // draw ahead of the shot, four do not.
  secondsPassed() = 2880 - 120;
  EXPECT_EQ(order(), "draw three points noise filler");
  player().score = 4;
  EXPECT_EQ(order(), "three draw points noise filler");
}

TEST_F(ComputerTest, AnInconsistentOrderLosesNoCard) {
  arrange({});
  for (int i = 0; i < 60; ++i) {
    const CardPtr card = cloneCard(cardEntry("filler"));
    // Random noise and removesBlock can make the comparisons contradict each other. A standard
    // sort may then lose or repeat elements, hence the check that the same 60 cards come back.
    card->setParam(Param::noise(rkGetRandomInt(0, 3)));
    card->removesBlock = rkGetRandomInt(0, 1);
    enemy().hand.push_back(card);
  }
  EXPECT_TRUE(std::ranges::is_permutation(orderCardsByAIscore(game(), enemy()), enemy().hand));
}

TEST_F(ComputerTest, ItPlaysWhatItCanPayForUntilItsShotClockRunsOut) {
  // A stamina of 2 pays for "two" but not for "three", which stays in the hand.
  arrange({}, {.hand = "three two filler", .stamina = 2});
  EXPECT_FALSE(aiPlayTurn(game(), enemy()));
  EXPECT_EQ(ids(enemy().hand), "three");

  setup.shotClock = 2;
  arrange({}, {.hand = "timeout filler filler filler"});
  EXPECT_FALSE(aiPlayTurn(game(), enemy()));
  // Three of the four cards are played with a shot clock of 2, and one filler is left.
  EXPECT_EQ(ids(enemy().hand), "filler");
}

}  // namespace
}  // namespace marrowick
