/*
 * Plays cards from arranged piles and compares the outcome with a line of expected text. Each row
 * given to check holds the player's piles, the opponent's piles, the moves and the expectation. In
 * the moves, pick: names the chosen cards and end passes the turn, so after one end the next card
 * comes from the opponent's hand. The last test arranges and plays by hand, because it compares
 * the energy after every round.
 */
#include "catalogue/catalogue_fixture.h"
#include "rules/play/turns.h"

namespace marrowick {
namespace {

using TeamCards = CatalogueFixture;

// The deck is compared apart from the piles: cleanup is expected under removed and still under
// deck. In the first row both the stacked superstar and the huddle in hand must be destroyed.
TEST_F(TeamCards, ManageTheShotClock) {
  check({
      {{.hand = "coachChallenge huddle", .stack = "superstar"},
       {},
       "coachChallenge",
       "shot clock: 25; destroyed: superstar huddle; upgrades: coachChallenge(LEVERAGE 3, "
       "SHOTCLOCK 6)"},
      {{.hand = "cleanup", .discardPile = "turnover"},
       {},
       "cleanup",
       "shot clock: 24; deck: cleanup; removed: cleanup(DRAW 2, LEVERAGE 2, SHOTCLOCK 6)"},
      {{.hand = "kickBall"}, {}, "kickBall", "shot clock: 14; deck: -"},
  });
}

// Stacked cards reach the discard pile ahead of tactics itself. The last row offers seven passes
// for an expected hand of six, so drawing the whole pile would fail.
TEST_F(TeamCards, CashTheStackIn) {
  check({
      {{.hand = "tactics", .stack = "block foul", .drawPile = "pass"},
       {},
       "tactics",
       "stamina: 28; hand: pass; discard: block foul tactics"},
      {{.hand = "freeAgent tactics", .stack = "block"},
       {},
       "freeAgent tactics",
       "stamina: 27; removed: freeAgent; discard: block; deck: freeAgent block"},
      {{.hand = "emptyTheBench",
        .stack = "block foul",
        .drawPile = "pass pass pass pass pass pass pass"},
       {},
       "emptyTheBench",
       "hand size: 6; stack: -; removed: emptyTheBench"},
  });
}

// Changed costs must reach cards in several piles without counting as upgrades, hence "upgrades:
// -". Rows with auto: name no pick and so fix which card is taken without one, such as heatCheck
// among four for mastermindCoach.
TEST_F(TeamCards, ChangeCostsForTheMatch) {
  check({
      {{.hand = "underdog layup", .drawPile = "heatCheck", .removePile = "deepThree"},
       {},
       "underdog",
       "hand: layup(cost 0); draw: heatCheck(cost 3); removed: deepThree(cost 1) underdog(cost 4); "
       "upgrades: -"},
      {{.hand = "underdog", .drawPile = "foul foul foul foul foul"},
       {},
       "underdog end end",
       "hand size: 4"},
      {{.hand = "jackOfAllTrades foul", .drawPile = "three dunk"},
       {},
       "jackOfAllTrades pick:dunk",
       "hand: foul(cost 1); draw: three(cost 1); removed: dunk(cost 1) jackOfAllTrades"},
      {{.hand = "jackOfAllTrades", .drawPile = "three"},
       {},
       "auto:jackOfAllTrades",
       "draw: three(cost 1)"},
      {{.hand = "mastermindCoach", .drawPile = "three dunk"},
       {},
       "mastermindCoach pick:dunk",
       "draw: three dunk(cost 0); upgrades: -"},
      {{.hand = "mastermindCoach", .drawPile = "turnover three heatCheck dunk"},
       {},
       "auto:mastermindCoach",
       "draw: turnover three heatCheck(cost 0) dunk"},
      {{.hand = "substitution", .drawPile = "pass pass pass pass"},
       {},
       "substitution",
       "hand size: 3; clock: 0; discard: substitution(cost 1)"},
  });
}

// With nothing to fetch, oldSchool must still be playable and remove itself. In the last row
// recovery is picked from the opponent's draw pile and played, yet that pile keeps it and the
// player's deck does not gain it.
TEST_F(TeamCards, PickCards) {
  check({
      {{.hand = "oldSchool", .removePile = "three recovery"},
       {},
       "oldSchool pick:three",
       "hand: three; removed: recovery oldSchool"},
      {{.hand = "oldSchool"}, {}, "oldSchool", "removed: oldSchool; clock: 15"},
      {{.hand = "benchwarmer", .drawPile = "three dunk pass"},
       {},
       "benchwarmer pick:three,pass",
       "draw: dunk; removed: three pass benchwarmer"},
      {{.hand = "benchwarmer", .drawPile = "three ballhog recovery"},
       {},
       "auto:benchwarmer",
       "removed: ballhog benchwarmer"},
      {{.hand = "scouting"},
       {.drawPile = "three recovery"},
       "scouting pick:recovery recovery",
       "stamina: 16; deck: scouting; their upgrades: -; their draw: three recovery"},
  });
}

// In the third row the turn has passed, so the layup is the opponent's. After freeFoodSpecial the
// dunk in the discard pile has NOISE 13 while the deck still lists a plain dunk; mascot, in
// contrast, must record an upgrade.
TEST_F(TeamCards, WorkTheCrowd) {
  check({
      {{.hand = "superfans layup freeThrow"}, {}, "superfans layup freeThrow", "noise: 8"},
      {{.hand = "layup", .stack = "superfans superfansSpecial"}, {}, "layup", "noise: 17"},
      {{.stack = "superfans"}, {.hand = "layup"}, "end layup", "noise: 5"},
      {{.hand = "freeFood dunk layup",
        .stack = "block",
        .drawPile = "splash",
        .removePile = "taunt"},
       {},
       "freeFood",
       "hand: dunk(NOISE 10) layup; stack: block(NOISE 10); draw: splash(NOISE 11); removed: taunt "
       "freeFood; upgrades: -"},
      {{.hand = "freeFoodSpecial", .discardPile = "dunk"},
       {},
       "freeFoodSpecial",
       "discard: dunk(NOISE 13); deck: dunk"},
      {{.hand = "mascot"}, {}, "mascot", "noise: 12; upgrades: mascot(NOISE 8)"},
      {{.hand = "highlightReel"}, {}, "highlightReel", "noise: 30; removed: highlightReel"},
      {{.hand = "highlightReelSpecial"}, {}, "highlightReelSpecial", "noise: 55; deck: -"},
      {{.hand = "taunt"}, {}, "taunt", "noise: 19; their draw: technicalFreeThrow; removed: taunt"},
      {{.hand = "complainToRefs"},
       {},
       "complainToRefs",
       "their draw size: 2; discard: complainToRefs"},
  });
}

// Order matters for tripleDouble: two cards played after it draw two of the three fouls, but with
// layup played first the hand stays empty. In both analytics rows the pile holds one card more
// than the expected hand, so one draw too many would show.
TEST_F(TeamCards, DrawCards) {
  check({
      {{.hand = "assistantCoach", .drawPile = "pass pass pass"},
       {},
       "assistantCoach",
       "hand size: 3; discard: assistantCoach"},
      {{.hand = "assistantCoach layup",
        .stack = "assistantCoach",
        .drawPile = "foul foul foul foul"},
       {},
       "assistantCoach layup",
       "hand size: 3; stack: assistantCoach"},
      {{.hand = "floater", .stack = "assistantCoach", .drawPile = "foul foul"},
       {},
       "floater",
       "hand: foul; stack: assistantCoach"},
      {{.hand = "tripleDouble layup three", .drawPile = "foul foul foul"},
       {},
       "tripleDouble layup three",
       "hand: foul foul"},
      {{.hand = "tripleDouble layup three", .drawPile = "foul foul foul"},
       {},
       "layup tripleDouble three",
       "hand: -"},
      {{.hand = "analytics", .drawPile = "foul foul foul foul foul foul foul"},
       {},
       "analytics end end",
       "hand size: 6"},
      {{.stack = "analyticsSpecial", .drawPile = "foul foul foul foul foul foul foul foul"},
       {},
       "end end",
       "hand size: 7"},
      {{.hand = "clutch brick layup", .drawPile = "foul foul"},
       {},
       "clutch brick layup",
       "hand: foul"},
      {{.hand = "backupPointGuard", .drawPile = "layup"},
       {},
       "backupPointGuard",
       "hand types: Shot Assist"},
  });
}

// In the third row the two picked cards and benchwarmer itself are removed, and three of the four
// fouls must be in hand. When openThree is removed by the end of the turn, nothing may be drawn.
TEST_F(TeamCards, AnswerCardsThatMove) {
  check({
      {{.hand = "persistence rebound", .drawPile = "turnover turnover foul foul"},
       {},
       "persistence rebound",
       "hand: turnover turnover foul"},
      {{.hand = "leadership jabStep", .drawPile = "turnover layup"},
       {},
       "leadership jabStep",
       "stamina: 10; stack: leadership"},
      {{.hand = "benchwarmer",
        .stack = "nextManUpMentality",
        .drawPile = "three dunk foul foul foul foul"},
       {},
       "benchwarmer pick:three,dunk",
       "hand: foul foul foul"},
      {{.hand = "openThree", .stack = "nextManUpMentality", .drawPile = "foul"},
       {},
       "end",
       "hand: -; removed: openThree"},
      {{.hand = "triangleOffense andOne andOne"},
       {},
       "triangleOffense andOne andOne",
       "hand types: Action; discard: triangleOffense"},
  });
}

// Two cards are tried in both situations. After the opponent's layup comeback leaves all six other
// cards of the pile in hand, but played at once it draws none; huddle gives 16 stamina against
// three stacked cards and 10 against none.
TEST_F(TeamCards, GainStamina) {
  check({
      {{.hand = "energyDrink timeout layup", .discardPile = "rebound"},
       {},
       "energyDrink",
       "hand: timeout(ENERGY 5) layup rebound(ENERGY 3); upgrades: -"},
      {{.hand = "loadManagement", .drawPile = "pass"},
       {},
       "loadManagement end end",
       "stamina: 8; stack: -"},
      {{.hand = "comeback", .drawPile = "pass pass"},
       {},
       "comeback",
       "stamina: 10; hand: -; discard: comeback"},
      {{.drawPile = "comeback foul foul foul foul pass pass"},
       {.hand = "layup"},
       "end layup end comeback",
       "stamina: 6; hand size: 6; discard: comeback(cost 1)"},
      {{.hand = "pass shootingDrill three"},
       {},
       "shootingDrill",
       "stamina: 12; hand: three; upgrades: shootingDrill(ENERGY 4)"},
      {{.hand = "huddle", .drawPile = "pass"},
       {.stack = "block foul pass"},
       "huddle",
       "stamina: 16; hand: -"},
      {{.hand = "huddle", .drawPile = "pass"}, {}, "huddle", "stamina: 10; hand: pass"},
      {{.hand = "superstar superstarSpecial"},
       {},
       "superstar superstarSpecial end end",
       "stamina: 7"},
  });
}

// From 1425 the layup leads into halftime: the three Specials leave both stack and deck, while the
// plain superstar stays in both. The same play from 705 must leave a Special stacked.
TEST_F(TeamCards, StackedSpecialsLastUntilHalftime) {
  check({
      {{.hand = "layup", .stack = "superfansSpecial analyticsSpecial superstarSpecial superstar"},
       {},
       "clock:1425 layup",
       "stack: superstar; deck: layup superstar"},
      {{.hand = "layup", .stack = "superstarSpecial"},
       {},
       "clock:705 layup",
       "stack: superstarSpecial"},
  });
}

TEST_F(TeamCards, DeluxeLockerRoomDwindlesUntilTheNextPeriod) {
  arrange({.hand = "deluxeLockerRoom"});
  play("deluxeLockerRoom");
  // Two ends bring the turn back to the player before the energy is read. The second 0 shows that
  // the bonus stops there instead of going negative.
  for (const int gain : {4, 3, 2, 1, 0, 0}) {
    run("end end");
    EXPECT_EQ(player().energyCurrent, player().energyMax + gain);
  }
  // The bonus has run down to 0 by now, so the 4 below can only come from the new period.
  run("clock:2160");
  resumeAfterBreak(game());
  EXPECT_EQ(player().energyCurrent, player().energyMax + 4);
}

}  // namespace
}  // namespace marrowick
