/*
 * Checks the console's commands for a running match, the trailer and the test screens. Lines that
 * start with % are commands, and those with EXEC: run as script. Most tests stage a match first,
 * send lines, and compare the answer or the state of the game. Since the commands split their line
 * with a function that mods can replace, one test does so.
 */
#include "game/mods/mod_fixture.h"
#include "season/season.h"

namespace marrowick {
namespace {

using testing::HasSubstr;
using testing::Not;
using testing::StartsWith;
using ConsoleTools = ModFixture;

TEST_F(ConsoleTools, MatchCommandsRefuseWhatTheyCannotDo) {
  EXPECT_EQ(console("%score 20 10"), "No match is running.");
  // The commas on both sides match a whole id, not a part of a longer one.
  EXPECT_THAT(console("%cards"), AllOf(HasSubstr(", dunk, "), Not(HasSubstr(", team,"))));

  const Participant& player = startMatchWith({});
  const std::pair<const char*, const char*> refusals[] = {
      {"%time", "Example: %time 480"},
      {"%time 480 ", "Example: %time 480"},
      {"%time soon", "Example: %time 480"},
      {"%score 20 x", "Example: %score 20 10"},
      {"%fouls -1 2", "Example: %fouls 2 5"},
      {"%get", "Usage: %get cardID"},
      {"%put nothing", "No such card. Use the %cards command to get the list."}};
  for (const auto& [line, answer] : refusals) EXPECT_EQ(console(line), answer) << line;
  // A refused command must leave the match untouched, including one whose first number was good,
  // as in "%score 20 x".
  EXPECT_EQ(player.score + player.fouls + currentGame().gameClock.secondsPassed, 0);
}

TEST_F(ConsoleTools, AModsSplitStringSplitsTheCommandLine) {
  // Keeps the earlier function and calls it after turning commas into spaces, so "%score,20,10" is
  // split like "%score 20 10".
  ASSERT_TRUE(addMod("commas", R"(
    local previous = splitString
    function splitString(text, separator)
      if separator == " " then text = text:gsub(",", " ") end
      return previous(text, separator)
    end)")
                  .ok);
  startMatchWith({});
  console("%score,20,10");
  EXPECT_EQ(currentGame().player->score, 20);
  EXPECT_EQ(currentGame().enemy->score, 10);

  // Now the line has no parts at all, not even the command's name, and the answer has to be empty.
  ASSERT_TRUE(addMod("nothing", "function splitString() return {} end").ok);
  EXPECT_EQ(console("%help"), "");
}

TEST_F(ConsoleTools, MatchCommandsChangeTheMatchAndItsScreen) {
  const Participant& player = startMatchWith({});
  const Game& game = currentGame();
  for (const char* line : {"%time 700", "%score 20 10", "%fouls 2 5", "%purge", "%add block",
                           "%put splash", "%get dunk", "%get team"}) {
    console(line);
    // Lets each change reach the screen before the next line.
    settle();
  }
  expectScreenInStep();
  EXPECT_TRUE(shows("5 / 5 Penalty"));
  EXPECT_EQ(player.score, 20);
  EXPECT_EQ(game.enemy->hand.size(), 1);
  // Two cards were fetched after this one was put on the pile, and it is still in front, so %get
  // does not draw from the pile.
  EXPECT_TRUE(player.drawPile.front()->is("splash"));
  EXPECT_EQ(player.hand.front()->origin, Origin::temporary);

  console("%fill");
  settle();
  EXPECT_EQ(player.drawPile.size(), 106);
  EXPECT_TRUE(isOnTop(ScreenId::deck));
}

TEST_F(ConsoleTools, TheTrailerEndsInAMatchWithItsShotInHand) {
  console("EXEC:playTrailer(3, 4)");
  settle();
  const Card& shot = *currentGame().player->hand.at(2);
  EXPECT_TRUE(shot.is("three"));
  playCard(shot, Controls::pointer);
  EXPECT_EQ(currentGame().player->score, 38);
}

TEST_F(ConsoleTools, EachTestScreenOpensFromTheMainMenu) {
  const std::pair<const char*, const char*> screens[] = {
      {"testLevelScreen", "SELECT CHALLENGE LEVEL"},
      {"testVictoryScreen", "CHAMPIONS"},
      {"testDefeatScreen", "京都"},
      {"EXEC:testCardUnlock(2)", "NEW CARDS UNLOCKED"},
      {"EXEC:testEvent(11)", "Skip"}};
  for (const auto& [line, text] : screens) {
    console(line);
    settle();
    EXPECT_TRUE(shows(text)) << line;
    // Takes the game back to the main menu, so that no screen opens on top of the one before.
    restart();
  }
}

}  // namespace
}  // namespace marrowick
