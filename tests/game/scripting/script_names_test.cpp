// What a mod finds under which name, and what it cannot break by writing the wrong kind of value.

#include <fmt/core.h>

#include "engine/engine.h"
#include "game/mods/mod_fixture.h"
#include "match/controls/pacing.h"
#include "match/hud/hud.h"
#include "season/season.h"
#include "support/core_fixture.h"

namespace marrowick {
namespace {

using testing::HasSubstr;
using ScriptNames = ModFixture;

// The names are looked up from C++ by dotted path, where a number such as the 1 in
// Season.fixtures.1 steps into a list. The loop proves no more than that something is there; the
// two comparisons after it check that the ids are those of the HUD on screen.
TEST_F(ScriptNames, EveryNameThatModsAreToldOfIsThere) {
  startMatchWith({"dunk"});
  for (const char* name : {"Engine.getVisibleScreenSize",
                           "Engine.setVisibleScreen",
                           "Engine.setPlatformDefaults",
                           "Engine.mods",
                           "Engine.modsLocal",
                           "Engine.modCurrentZeroBased",
                           "Game.gameClock.timeID",
                           "Game.gameClock.frame",
                           "Game.player.scoreID",
                           "Game.enemy.teamNamePanelID",
                           "Engine.screens.teams.replacingCardIndex",
                           "Engine.screens.menu.modLoadingResult",
                           "Season.fixtures.1.games.1.actorH",
                           "Engine.steamUsernameLabel",
                           "ActionKeys.A",
                           "onAutocomplete",
                           "rnGetActorString",
                           "rnLog",
                           "rnSetActor",
                           "rnShowDeckTextInput",
                           "rnStartTextEntry",
                           "rnTransitionEnd",
                           "rnSetConsoleOffsetY"}) {
    EXPECT_FALSE(global(name).isNil()) << name;
  }
  EXPECT_EQ(global("Game.gameClock.timeID"), matchHud().gameClock.timeID.value);
  EXPECT_EQ(global("Game.enemy.scoreID"), matchHud().enemy.scoreID.value);
}

// Lua compares functions by identity. Reading an operation twice must therefore give the same
// function value, and a card in the hand must share the hook of its entry in Cards, or a mod's
// comparisons would fail.
TEST_F(ScriptNames, OperationsAndHooksAreTheGamesOwnForScriptsAndForTheGame) {
  startMatchWith({"dunk"});
  const std::pair<const char*, const char*> cases[] = {
      {"Cards.dunk.onCardStart == TShoot.onCardStart", "true"},
      {"Cards.dunk.onCardStart == TStack.onCardStart", "false"},
      {"Game.player.hand[1].onCardStart == Cards.dunk.onCardStart", "true"},
      {"Engine.setVisibleScreen == Engine.setVisibleScreen", "true"},
      {"(function() Engine:setPlatformDefaults(Platforms.Mac) return Engine.mouseWheelScrollSpeed "
       "end)()",
       "50.0"},
      {"ActionKeys.Y", "endTurn"},
  };
  for (const auto& [expression, printed] : cases) {
    EXPECT_EQ(console(fmt::format("EXEC:rkLog({})", expression)), printed) << expression;
  }

  // The game's own call in C++ has to reach the replacement: it halves the width that the old
  // function answers, so twice the result is the full width again.
  console(
      "EXEC:local old = Engine.getVisibleScreenSize "
      "Engine.getVisibleScreenSize = function(engine) local w, h = old(engine) return w / 2, h "
      "end");
  EXPECT_EQ(getVisibleScreenSize(engine()).w * 2, engine().screenW / engine().scale);
}

// Each write is tried between two readings of its target, which must agree. They are compared
// through tostring(), because some targets are functions or tables, and for those the text shows
// whether it is still the same object.
TEST_F(ScriptNames, AWrongKindOfValueIsAnErrorAndChangesNothing) {
  startMatchWith({"dunk"});
  // The record that each write aims at, what it writes, and the complaint.
  const std::tuple<const char*, const char*, const char*> cases[] = {
      {"Game.player.scoreID", "'x'", "expected an integer"},
      {"Game.gameClock.secondsPassed", "{}", "expected an integer"},
      {"Engine.getVisibleScreenSize", "5", "expected a function"},
      {"Engine.mods", "3", "expected a table"},
      {"Engine.modCurrentZeroBased", "'two'", "expected an integer"},
      {"Engine.screens.teams.replacingCardIndex", "0", "an index from 1"},
      {"Engine.screens.menu.parentOnKeyDown", "true", "expected a function"},
      {"Cards.dunk.onCardStart", "7", "expected a function"},
      {"Cards.dunk.cost", "'free'", "expected an integer"},
      {"Season.fixtures[1].games[1].actorH", "print", "expected an integer"},
      {"Engine.configuringController", "5", "expected a table"},
  };
  for (const auto& [target, value, complaint] : cases) {
    const std::string before = console(fmt::format("EXEC:rkLog(tostring({}))", target));
    EXPECT_THAT(console(fmt::format("EXEC:{} = {}", target, value)), HasSubstr(complaint))
        << target;
    EXPECT_EQ(console(fmt::format("EXEC:rkLog(tostring({}))", target)), before) << target;
  }
  // Arguments of operations are checked as well as fields: a word for the match's number, a word
  // for the screen, and Game in the place of Engine.
  for (const char* call : {"testMatch('seven')", "Engine:setVisibleScreen('menu')",
                           "Engine.setPlatformDefaults(Game, Platforms.Mac)"}) {
    EXPECT_THAT(console(std::string("EXEC:") + call), HasSubstr("ERROR:")) << call;
  }
  // One error for each refused write and one for each of the three calls, so a fault that is
  // logged twice or not at all fails here.
  EXPECT_EQ(takeErrors().size(), std::size(cases) + 3);
}

TEST_F(ScriptNames, EachShotClockDigitIsAMapFromItsFiguresAndEmptyToTheirPictures) {
  stageCampaign({.level = highestLevel});
  stageNextMatch();
  settle();
  const ClockActors& clock = matchHud().gameClock;
  for (const auto& [name, digit] : {std::pair("shotClockDigits10", &clock.shotClockDigits10),
                                    {"shotClockDigits01", &clock.shotClockDigits01}}) {
    const std::string map = fmt::format("Game.gameClock.{}", name);
    // The keys are the integers 0 to 9 and the string 'empty'. They become text before sorting,
    // because table.sort cannot compare a number with a string. The doubled braces come out of the
    // formatting as an empty Lua table.
    EXPECT_EQ(console(fmt::format("EXEC:local keys = {{}} for key in pairs({}) do "
                                  "keys[#keys + 1] = tostring(key) end table.sort(keys) "
                                  "rkLog(table.concat(keys, ' '))",
                                  map)),
              "0 1 2 3 4 5 6 7 8 9 empty")
        << name;
    // Built in the order in which the script reads the map, first the empty picture and then
    // figures 0 to 9, so the two strings can be compared whole.
    std::string pictures = std::to_string(digit->empty.value);
    for (const ActorId figure : digit->figures) pictures += " " + std::to_string(figure.value);
    EXPECT_EQ(console(fmt::format("EXEC:local m = {} local shown = tostring(m.empty) "
                                  "for figure = 0, 9 do shown = shown .. ' ' .. m[figure] end "
                                  "rkLog(shown)",
                                  map)),
              pictures)
        << name;
  }
}

// The replacement writes down what it receives and then calls the old function. GameOver::yes
// arrives as true and SpeedReset::none as false. lockInputs() is seen through the same
// replacement, since it calls updateAnimationSpeed() with its own choice of game over and with a
// reset.
TEST_F(ScriptNames, TwoWayChoicesReachScriptsAsBooleans) {
  startMatchWith({"dunk"});
  console(
      "EXEC:local old = updateAnimationSpeed "
      "updateAnimationSpeed = function(over, reset) "
      "seen = tostring(over) .. ' ' .. tostring(reset) old(over, reset) end");
  // Reads the global that the replacement last wrote, so it has to be called right after the
  // operation in question.
  const auto seen = [&] { return console("EXEC:rkLog(seen)"); };
  updateAnimationSpeed(GameOver::yes, SpeedReset::none);
  EXPECT_EQ(seen(), "true false");
  lockInputs(ActionKind::play, GameOver::no);
  EXPECT_EQ(seen(), "false true");
  // From a script the same choices are passed as booleans, and a word such as 'turn' is refused.
  console("EXEC:lockInputs(true, true)");
  EXPECT_EQ(seen(), "true true");
  EXPECT_THAT(console("EXEC:lockInputs('turn', false)"), HasSubstr("ERROR:"));
  takeErrors();
}

// Entered as a bare console command, without EXEC and without an argument. The level then has a
// shot clock of 0, the HUD has no actor for it, and cards are still dealt.
TEST_F(ScriptNames, TheTestMatchIsPlayedWithoutAShotClockWhenGivenNone) {
  stageCampaign();
  console("testMatch");
  settle();
  EXPECT_EQ(season().level.shotClock, 0);
  EXPECT_EQ(matchHud().gameClock.shotClockID, noActor);
  EXPECT_FALSE(currentGame().player->hand.empty());
}

}  // namespace
}  // namespace marrowick
