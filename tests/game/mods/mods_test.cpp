/*
 * Runs real mods against the rules, saves and errors of the game. Several take their code from the
 * modding guide itself, so an example there that stops working fails a test. A mod loaded with
 * loadMod or addMod stays in force until restart(), and the tests use this to compare the game
 * with and without it. What a mod does to cards is checked on new cards, on cards in a save, and
 * on the table.
 */
#include "core/debugger.h"
#include "core/text.h"
#include "engine/input/locks.h"
#include "game/mods/mod_fixture.h"
#include "platform/graphics/bitmap.h"
#include "platform/storage/files.h"
#include "rules/cards/cards.h"
#include "season/progress/saves.h"
#include "season/rewards/offers.h"
#include "season/season.h"

namespace marrowick {
namespace {

using testing::Contains;
using testing::Each;
using testing::ElementsAre;
using testing::HasSubstr;
using Modding = ModFixture;

/// The first fenced block of the guide in that language.
std::string fromTheGuide(const std::string& language, std::size_t number = 0) {
  // The fence is matched up to the end of its line, so a language whose name merely starts alike
  // is not taken. With too few such blocks, at() throws and the test fails.
  return extractString(readFile(MODDING_GUIDE).value(), "```" + language + "\n", "```").at(number);
}

Pile dunksOf(const Team& team) {
  // A copy, so that removing the other cards leaves the team's deck whole.
  Pile dunks = team.deck;
  std::erase_if(dunks, [](const CardPtr& card) { return !card->is("dunk"); });
  return dunks;
}

TEST_F(Modding, TheExampleChangesNewAndSavedDunksButKeepsWhatTheyEarned) {
  stageCampaign();
  Team& saved = season().team(0);
  saved.deck = {};
  for (const int noise : {5, 8}) {
    saved.deck.push_back(cloneCard(cardEntry("dunk")));
    // Adds 0 to the first dunk and 3 to the second, so one is as new and the other has grown from
    // 5 to 8.
    saved.deck.back()->addToParam("NOISE", noise - 5);
  }
  // Saved before the mod is loaded, so these dunks know nothing of it.
  saveGameToFile("old.storage");
  userDirectory().write("broken.storage", "not a save");
  ASSERT_TRUE(loadMod("example").ok);

  ASSERT_TRUE(loadGame("old.storage"));
  const Pile dunks = dunksOf(season().team(0));
  // The plain dunk goes from 5 to the mod's 6, while the one that had earned 8 keeps it.
  EXPECT_EQ(dunks.at(0)->param("NOISE"), 6);
  EXPECT_EQ(dunks.at(1)->param("NOISE"), 8);
  for (const CardPtr& dunk : dunks) EXPECT_EQ(dunk->gfx.file, "[MOD]dunk6.png");
  // With the mod loaded, a failed loading must still come back as a failure with its message.
  const auto failed = loadGame("broken.storage");
  EXPECT_FALSE(failed);
  EXPECT_EQ(failed.message, "Cannot load.\nCorrupt save file.");

  // On the table, where a missing picture would be an error.
  EXPECT_EQ(startMatchWith({"dunk"}).hand.at(0)->param("NOISE"), 6);
}

TEST_F(Modding, ASavedCardKeepsAModsArtOnceTheModIsGone) {
  ASSERT_TRUE(loadMod("example").ok);
  stageCampaign();
  // The mod changes the dunk but not the layup, which serves for comparison.
  season().team(0).deck = {cloneCard(cardEntry("dunk")), cloneCard(cardEntry("layup"))};
  saveGameToFile("modded.storage");
  restart();

  ASSERT_TRUE(loadGame("modded.storage"));
  const Pile& deck = season().team(0).deck;
  EXPECT_EQ(deck.at(0)->gfx.file, "[MOD]dunk6.png");
  EXPECT_EQ(deck.at(0)->param("NOISE"), 6);
  // The game's own dunk has its usual picture again, so the mod's can only have come from the
  // save.
  EXPECT_NE(cardEntry("dunk").gfx.file, "[MOD]dunk6.png");
  EXPECT_EQ(deck.at(1)->gfx, cardEntry("layup").gfx);
}

TEST_F(Modding, TheGuidesCardIsOfferedPlayedSavedAndLoaded) {
  userDirectory().write("mods/halfcourt/code.lua", fromTheGuide("lua"));
  userDirectory().write("mods/halfcourt/shot.png", encodePng(Bitmap({268, 192})).value());
  // The guide's shell example holds a console line in single quotes. That line loads the mod, so
  // the card does not exist before it.
  EXPECT_THAT(console(extractString(fromTheGuide("sh"), "'", "'").at(0)),
              testing::EndsWith("1 nil"));

  Participant& player = startMatchWith({"halfCourt"});
  EXPECT_TRUE(shows("12 Noise if it goes in"));
  const int noise = currentGame().noise;
  playCard(*player.hand.at(0), Controls::pointer);
  EXPECT_EQ(player.score, 3);
  EXPECT_NE(currentGame().noise, noise);

  Pile offers;
  // Only the third tier is asked for, and so many cards of it that finding this one does not hang
  // on luck.
  addRewards(offers, {.count = 99, .tierMin = 3, .tierMax = 3, .human = true}, Drop::both, player);
  const auto offered = offers.findFirst([](const Card& card) { return card.is("halfCourt"); });
  // The original team's deck goes into the save, not the piles of the match.
  player.originalTeam->deck.push_back(offers.at(offered.value()));
  saveGame();
  ASSERT_TRUE(loadGame(getSlotFileName(1)));
  EXPECT_TRUE(season().team(0).deck.back()->is("halfCourt"));
  // The id and the picture are not enough: a loaded card must also have its function again, or
  // playing it would do nothing special.
  EXPECT_TRUE(season().team(0).deck.back()->hooks.onCardPlay);
  EXPECT_EQ(season().team(0).deck.back()->gfx.file, "[MOD]shot.png");
}

TEST_F(Modding, TheGuidesListOfModsStartsWithTheExampleEnabled) {
  console(fromTheGuide("console"));
  click("Mods");
  click("Activate mods");
  // Nothing was switched on beforehand, so the example has to be enabled by default.
  click("Activate all enabled mods");
  EXPECT_EQ(cardEntry("dunk").gfx.file, "[MOD]dunk6.png");
}

TEST_F(Modding, AReplacedRuleHoldsUntilARestart) {
  ASSERT_TRUE(addMod("double", fromTheGuide("lua", 1)).ok);
  // The first round plays with the mod's rule and gets 4 for a layup. The restart at its end drops
  // the mod, and the second round gets the usual 2.
  for (const int expected : {4, 2}) {
    Participant& player = startMatchWith({"layup"});
    playCard(*player.hand.at(0), Controls::pointer);
    EXPECT_EQ(player.score, expected);
    restart();
  }
}

TEST_F(Modding, AnErrorNamesTheModAndItsLineAndTheMatchGoesOn) {
  EXPECT_THAT(addMod("early", "\nnoSuchThing()").error.value(),
              HasSubstr("mods/early/code.lua:2:"));
  // Loading succeeds, because these functions raise their errors only when they are called. They
  // stand on three lines, so each error can be told by its number.
  ASSERT_TRUE(addMod("late", R"(Cards.pass.onCardPlay = function() error("in a hook") end
                                function scorePoints() error("in a rule") end
                                function unlockInput() error("in a step") end)")
                  .ok);
  Participant& player = startMatchWith({"pass", "layup"});
  playCard(*player.hand.at(0), Controls::pointer);
  playCard(*player.hand.at(0), Controls::pointer);
  // The layup still scores its 2 points although the mod's scorePoints failed.
  EXPECT_EQ(player.score, 2);
  const std::vector<std::string> errors = takeErrors();
  EXPECT_THAT(errors, Each(HasSubstr("mods/late/code.lua:")));
  EXPECT_THAT(errors, Contains(HasSubstr("code.lua:1: in a hook")));
  EXPECT_THAT(errors, Contains(HasSubstr("code.lua:2: in a rule")));
  EXPECT_THAT(errors, Contains(HasSubstr("code.lua:3: in a step")));
  // The mod's unlockInput fails as well, yet the player must not be left with locked input.
  EXPECT_FALSE(isInputLocked());
}

TEST_F(Modding, TheGuideNamesEveryGlobalOfLuaThatAModLacks) {
  const std::string guide = readFile(MODDING_GUIDE).value();
  // The inner call cuts out the passage on globals, the outer one takes each name between
  // backticks.
  const std::vector<std::string> missing =
      extractString(extractString(guide, "globals of Lua:", "Each of them").at(0), "`", "`");
  // The globals of Lua's own libraries, and the one function of a library that a mod lacks too.
  constexpr const char* lua[] = {"_G",           "_VERSION", "assert",       "collectgarbage",
                                 "coroutine",    "debug",    "dofile",       "error",
                                 "getmetatable", "io",       "ipairs",       "load",
                                 "loadfile",     "math",     "next",         "os",
                                 "package",      "pairs",    "pcall",        "print",
                                 "rawequal",     "rawget",   "rawlen",       "rawset",
                                 "require",      "select",   "setmetatable", "string",
                                 "string.dump",  "table",    "tonumber",     "tostring",
                                 "type",         "utf8",     "warn",         "xpcall"};
  for (const std::string name : lua) {
    const bool listed = std::ranges::find(missing, name) != missing.end();
    // Works in both directions: a listed name must be nil for a mod, and one that is not listed
    // must exist.
    EXPECT_EQ(console(fmt::format("EXEC:print({} == nil)", name)), listed ? "true" : "false")
        << name;
  }
}

TEST_F(Modding, AModStaysInItsSandboxAndCannotLiftItForTheNextStart) {
  // Set here so that there is something to find; without it, nil would prove nothing.
  setenv("MARROWICK_SECRET", "1", 1);
  // Each assert is one attempt, and a single wrong result makes the loading fail. For files, 0
  // means success. Saving "payload" and "forged.storage" has to work, so that the copies tried
  // afterwards have a source and are refused for their target. The settings' name is also tried
  // with detours such as "x/../settings.storage".
  const ModLoading loading = addMod("thief", R"(
    assert(rnGetEnv("MARROWICK_SECRET") == nil and rnGetEnv("HOME") == nil)
    for _, name in ipairs {"/etc/passwd", "../../../../../../../etc/passwd", "[MOD]../../../x"} do
      for directory = 0, 1 do assert(select(2, rkLoadCSV(directory, name, ":")) < 0) end
      assert(rnDuplicateFile(name, "loot.txt") ~= 0)
    end
    assert(rkSaveFile("../outside", "x") ~= 0 and rkSaveFile("payload", "x = 1") == 0)
    assert(rnDuplicateFile("payload.txt", "mods/planted/code.lua") ~= 0)

    storageSettings(function() rkStoreNumber("debugger", 1) rkStorageSaveSettings() end)
    rkStorageCreate()
    rkStoreInt("debugger", 1)
    assert(rkStorageSave("forged.storage", 0, "") == 0)
    for _, name in ipairs {"settings.storage", "./settings.storage", "x/../settings.storage"} do
      assert(rkStorageSave(name, 0, "") ~= 0 and rnDuplicateFile("forged.storage", name) ~= 0)
    end
    onMenuDebuggerEnable())");
  EXPECT_EQ(loading.error, std::nullopt);
  // The mod's last call asks for a restart, which happens in this step.
  step();
  EXPECT_FALSE(isDebuggerAvailable());
  // Each also holds for an empty list, so this only says that no other kind of error came up.
  EXPECT_THAT(takeErrors(), Each(HasSubstr("Cannot")));

  // That restart has dropped the mod, so now it is the player who asks.
  console("onMenuDebuggerEnable");
  EXPECT_TRUE(isDebuggerAvailable());
}

}  // namespace
}  // namespace marrowick
