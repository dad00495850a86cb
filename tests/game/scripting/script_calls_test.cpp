// What a mod's calls of the game's operations are answered, where the C++ function takes other
// arguments than scripts pass, or answers in another shape.

#include <fmt/core.h>

#include "engine/input/links.h"
#include "game/mods/mod_fixture.h"

namespace marrowick {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using ScriptCalls = ModFixture;

// Every row is one Lua expression, logged by rkLog, and the whole output is compared. That is why
// the saveTeams() row also expects the line that saving logs before its answer of 0. The rows pin
// edge cases: a nil actor counts as the enemy, so the other one is Game.player; an empty separator
// leaves the string in one piece; 'a,,b' gives 3 pieces, the second of them empty.
TEST_F(ScriptCalls, AnswerWhatModsAreToldTheyAnswer) {
  startMatchWith({"dunk"});
  const std::pair<const char*, const char*> cases[] = {
      {"getOtherActor(Game, Game.player) == Game.enemy", "true"},
      {"getOtherActor(Game, Game.enemy) == Game.player", "true"},
      {"getOtherActor(Game, nil) == Game.player", "true"},
      {"splitString('abc', '')", "abc"},
      {"#splitString('a,,b', ',')", "3"},
      {"splitString('a,,b', ',')[2] == ''", "true"},
      {"getIconFolder(1)", "ns"},
      {"getIconFolder(4)", "deck"},
      {"getIconFolder(-1)", "xbox"},
      {"getIconFolder(5)", "xbox"},
      {"Keyboard:isKeyMapped('M')", "true"},
      {"Keyboard.isKeyMapped(Keyboard, 'F7')", "false"},
      {"#Cards.team.rewards", "0"},
      {"Season.fixtures[1].actorID", "0"},
      {"saveTeams()", "Saving custom-teams.txt\n0"},
  };
  for (const auto& [expression, printed] : cases) {
    EXPECT_EQ(console(fmt::format("EXEC:rkLog({})", expression)), printed) << expression;
  }
}

// ENTER stands for two actions here, and the callback has to receive both. The names are sorted
// before they are joined, so the test does not depend on the order of the calls.
TEST_F(ScriptCalls, TheKeyboardCallsTheOperationForEveryActionOfTheKey) {
  EXPECT_EQ(
      console("EXEC:local actions = {} "
              "Keyboard:findAndCall('ENTER', function(action) table.insert(actions, action) end) "
              "table.sort(actions) rkLog(table.concat(actions, ' '))"),
      "confirm enter");
}

TEST_F(ScriptCalls, LinkingAnythingButAListLogsTheFaultAndLinksNothing) {
  // Compared with the size afterwards, so the check holds whatever links the fixture has already
  // made.
  const std::size_t before = links().size();
  EXPECT_EQ(console("EXEC:linkActors('up', 'down', 5)"),
            "ERROR: Third argument to linkActors() must be a table!!!");
  EXPECT_EQ(links().size(), before);
  EXPECT_THAT(takeErrors(), ElementsAre(HasSubstr("Third argument to linkActors()")));

  // Neighbours in the list are linked both ways: 9002 becomes the right of 9001, and 9001 the left
  // of 9002.
  console("EXEC:linkActors('right', 'left', {9001, 9002})");
  EXPECT_EQ(links().at(ActorId(9001)).right, ActorId(9002));
  EXPECT_EQ(links().at(ActorId(9002)).left, ActorId(9001));
}

// Each operation whose arguments name what caused it, with a side, a card or nothing in each of
// those places. `hand` is the bottom side's hand, `stack` its stack; each line answers what it did,
// after what the moves logged.
TEST_F(ScriptCalls, NameTheirCauseBySideCardOrNothing) {
  // The counts follow from the staging below, two cards in the hand and one on the stack: moving a
  // card away leaves 1 in the hand, creating or cloning one makes 3, and discarding the used card
  // leaves a stack of 0.
  const std::pair<const char*, const char*> operations[] = {
      {"moveCard(Game, {cause}, Game.player, hand[1], hand, Game.player.discardPile, "
       "CardPosition.atEnd, false) return #hand",
       "1"},
      {"addEnergy(Game, {cause}, Game.player, 2) return Game.player.energyCurrent", "11"},
      {"createNewCard(Game, {cause}, Game.player, Cards.dunk, hand, CardPosition.atEnd, false, 6) "
       "return #hand",
       "3"},
      {"TStack.discardUsed({cause}, createAlerting(Game, Game.player, stack[1], nil, 1), false) "
       "return #stack",
       "0"},
      {"TCardDraw.cloneIntoHand(Game, {cause}, Game.player)({{Cards.block}}) return #hand", "3"},
  };
  for (const char* cause :
       {"Game.player, hand[2]", "Game.player, nil", "nil, hand[2]", "nil, nil"}) {
    for (const auto& [call, answer] : operations) {
      // Started afresh for every pair, because the operations change the hand, the stack or the
      // energy that the expected answers count on.
      Participant& player = startMatchWith({"dunk", "layup"});
      stageCards(player, player.stack, {"block"});
      // Formatted twice: the inner pass puts the call into the function body, and the outer one
      // fills in {cause} and turns the doubled braces around Cards.block into a plain Lua table.
      const std::string line = fmt::format(
          fmt::runtime(fmt::format("EXEC:local hand, stack = Game.player.hand, Game.player.stack "
                                   "rkLog((function() {} end)())",
                                   call)),
          fmt::arg("cause", cause));
      const std::string printed = console(line);
      // Keeps what follows the last newline. Without a newline rfind gives npos, and npos + 1
      // wraps to 0, so the whole output is compared.
      EXPECT_EQ(printed.substr(printed.rfind('\n') + 1), answer) << line;
    }
  }
}

TEST_F(ScriptCalls, AButtonTakesTheRectangleThatScriptsMake) {
  EXPECT_EQ(console("EXEC:local button = createButton(rkGetRootID(), Rectangle(0, 0, 200, 80), "
                    "Image('ui/icon-info', ''), Button('sign', 'Hi', function() end)) "
                    "rkLog(rkActorExists(button))"),
            "1");
}

}  // namespace
}  // namespace marrowick
