// The rules as a mod and a saved file see them.

#include "core/scripting/fields.h"
#include "core/scripting/globals.h"
#include "rules_fixture.h"

namespace marrowick {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::Not;
using ModsTest = RulesFixture;

// Answers the first result only. Functions that answer nothing or several values go through
// callGlobal instead.
Value call(std::string_view function, const Values& arguments) {
  return callGlobal(function, arguments).at(0);
}

Value field(const Value& record, const char* name) {
  return record.asTable()->get(name);
}

// Builds a shot worth 4 points as a mod would write it. The hook for playing it is left to the
// test, and an empty value stands for no hook.
Value newShot(const Value& onCardPlay) {
  return makeTable({
      {"cardID", "new"},
      {"cardType", global("CardTypes.Shot")},
      {"params", makeTable({{"POINTS", call("createParamPoints", {4})}})},
      {"drop", makeTable({{"tier", 1},
                          {"scope", global("Drop.team")},
                          {"maxCPU", 1},
                          {"maxHuman", call("TCardDraw.mutexStickyShots", {2})}})},
      {"computeAI", call("TShoot.computeAI", {60})},
      {"onCardStart", global("TShoot.onCardStart")},
      {"onCardPlay", onCardPlay},
  });
}

TEST_F(ModsTest, EditsOfAnEntryReachLaterClonesAndNeverTheOtherWayRound) {
  // The edits come before arrange, as they reach only cards that are cloned afterwards.
  global("Cards.two.params").asTable()->set("NOISE", call("createParamNoise", {6}));
  global("Cards.two.gfx").asTable()->set("file", "[MOD]two.png");
  global("Cards.team").asTable()->set("energyMax", 4);
  arrange({.hand = "two"});
  EXPECT_EQ(player().energyMax, 4);
  // Scripts count from 1, so hand.1 is the hand[0] of the C++ side.
  EXPECT_EQ(global("Game.player.hand.1.params.NOISE.value"), 6);
  EXPECT_EQ(global("Game.player.hand.1.cardType"), global("CardTypes.Shot"));
  EXPECT_NE(global("Game.player.hand.1.cardType"), global("CardTypes.Team"));

  global("Game.player.hand.1.gfx").asTable()->set("file", "other.png");
  // The card in the deck keeps the file of the entry, so the change to the card in hand stayed
  // with that clone.
  EXPECT_EQ(player().deck->at(0)->gfx.file, "[MOD]two.png");
}

TEST_F(ModsTest, AFileHoldsACardsOwnValuesOnly) {
  const Values saved = global("Cards.two").asTable()->keys(Audience::file);
  EXPECT_THAT(saved, testing::IsSupersetOf({"cardID", "cost", "params", "position"}));
  // Hooks and what belongs to the catalogue entry are left out of the file, and so is the link to
  // the actor.
  for (const char* name : {"cardType", "drop", "gfx", "onCardPlay", "computeAI", "actorID"}) {
    EXPECT_THAT(saved, Not(Contains(name)));
  }
}

TEST_F(ModsTest, ARegisteredCardPlaysAndMayKeepItsAlertingOverAPick) {
  const Value onCardPlay = makeFunction([](const Values& arguments) {
    const Value alerting = arguments.at(0);
    const Value actor = field(alerting, "actor");
    // Holds its own copy of alerting, because it runs once the pick is made, after onCardPlay has
    // returned.
    const Value shoot = makeFunction([alerting](const Values&) {
      return callGlobal("TShoot.onCardPlay", {alerting, makeTable({})});
    });
    // Asks for one card from the draw pile and hands over shoot as what to do afterwards.
    return callGlobal("selectCards", {alerting, actor, field(actor, "drawPile"), 1, 1, 1,
                                      global("TCardDraw.aiScoreToRemoveCard"), shoot});
  });
  callGlobal("registerNewCard", {newShot(onCardPlay)});
  arrange({.hand = "new", .drawPile = "two"});
  callGlobal("play", {global("Game"), 1, false});
  // The card is played but its pick is still open, so no points yet. Picking "two" below runs
  // shoot, which scores the 4 points.
  EXPECT_EQ(player().score, 0);
  EXPECT_TRUE(pick("two"));
  EXPECT_EQ(global("Game.player.stats.6.pts"), 4);
  EXPECT_THAT(log->errors, ElementsAre());
}

TEST_F(ModsTest, ACardThatFailsValidationIsNotRegistered) {
  const Value card = newShot({});
  // An empty value takes the field away, and validation then reports the drop info that is
  // missing.
  card.asTable()->set("drop", {});
  callGlobal("registerNewCard", {card});
  EXPECT_THAT(log->errors, ElementsAre("**** ERROR: Card new has invalid drop info"));
  EXPECT_FALSE(findCardEntry("new"));
}

TEST_F(ModsTest, OperationsTakeTheirArgumentsAsScriptsWriteThem) {
  arrange({.hand = "two"});
  const Value side = global("Game.player");
  const Value card = global("Game.player.hand.1");
  callGlobal("TStats.steal", {card, side});
  EXPECT_EQ(player().originalTeam->statsAt(player().hand[0]->position).steals, 1);
  // The two empty values stand for arguments that a script leaves out as nil.
  EXPECT_EQ(call("moveCard", {global("Game"),
                              {},
                              {},
                              side,
                              card,
                              field(side, "hand"),
                              field(side, "stack"),
                              global("CardPosition.atEnd"),
                              true}),
            true);
  EXPECT_EQ(ids(player().stack), "two");
  secondsPassed() = 720;
  // After 720 seconds the first quarter is over, so the clock shows a full 12 minutes of the 2nd.
  // The period is 2 here, while getPeriodIndex counts from 0 and answers 1.
  EXPECT_THAT(callGlobal("getSecondsAndPeriod", {global("Game.gameClock"), true}),
              ElementsAre("12‡:‡00", "2nd", 720, 2));
  EXPECT_EQ(call("getPeriodIndex", {}), 1);
  // The table itself goes first, as in a method call.
  EXPECT_EQ(call("Drop.matches", {global("Drop"), global("Drop.both"), global("Drop.team")}), true);
}

TEST_F(ModsTest, AHookThatACardLeavesOutCanBeWrappedLikeAnyOther) {
  int calls = 0;
  const Value entry = global("Cards.two");
  for (const char* hook : {"onCardEnd", "canBeAffectedBy"}) {
    // The card sets neither hook, yet reading one has to give a function that can be called, or
    // the wrapper would fail.
    const Value previous = field(entry, hook);
    entry.asTable()->set(hook, makeFunction([&calls, previous](const Values& arguments) {
                           ++calls;
                           // Passes the result on, as canBeAffectedBy is asked for an answer.
                           return previous.asFunction()->call(arguments);
                         }));
  }
  arrange({.hand = "two"});
  play("two");
  // One call for each of the two hooks. The card still ends up in the discard pile, so the wrapped
  // behaviour is intact.
  EXPECT_EQ(calls, 2);
  EXPECT_EQ(ids(player().discardPile), "two");
}

TEST_F(ModsTest, AHookMayTakeItselfAway) {
  const Value once = makeFunction([](const Values& arguments) {
    // Removes the hook while it is running. The function has to live on until it returns, and the
    // shot on the next line still scores its 4 points.
    field(arguments.at(0), "card").asTable()->set("onCardPlay", {});
    return callGlobal("TShoot.onCardPlay", arguments);
  });
  callGlobal("registerNewCard", {newShot(once)});
  arrange({.hand = "new"});
  play("new");
  EXPECT_EQ(player().score, 4);
}

}  // namespace
}  // namespace marrowick
