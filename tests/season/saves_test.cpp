
/*
 * Checks that a campaign survives being written to a file and read back, and that a damaged file
 * is refused without effect. The fixture first plays a campaign into its finals, so that a save
 * holds league results, a playoff series and decks at once. Tests either load slot 1 as it was
 * written or go through loadWith, which changes a single entry in a copy and loads that. What a
 * load did is then read from the global season and engine state, from the returned message, or
 * from dumpSeason taken before and after.
 */
#include "season/progress/saves.h"

#include <csignal>
#include <thread>

#include <sys/wait.h>
#include <unistd.h>

#include "core/scripting/fields.h"
#include "core/text.h"
#include "engine/storage/table_file.h"
#include "season/season_fixture.h"

namespace marrowick {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

constexpr const char* corrupt = "Cannot load.\nCorrupt save file.";

class Saves : public SeasonFixture {
 protected:
  /// Three league fixtures and one game of the finals lie behind.
  Saves() {
    // The last number is the wins needed in the finals. With two, the single finals game played
    // here leaves the series undecided and the campaign running.
    startCustomCampaign(LeagueStage::once, {0, 0, 0, 2},
                        {.teams = 4, .humans = {0, 2}, .level = 4});
    // The team with the lower index wins each game, so the league ends in index order and the
    // state is the same in each test.
    for (int day = 0; day < 4; ++day)
      decideFixture([](const Matchup& game) { return game.home < game.away; });
  }

  /// Saves, changes the entry with that dotted name in the file, and loads.
  static Outcome loadWith(std::string_view path, const Value& value) {
    // Saving afresh means that a case starts from the campaign in memory, not from the file that
    // the previous case changed.
    saveGame();
    const Value file = storageLoadTable("slot1.storage").table;
    Value table;
    Value key;
    // The walk lags one step behind: each pass resolves the key of the pass before. For
    // "season.level.index" the table goes from the file to season to level, and the loop ends with
    // level as the table and "index" as the key, ready to be set.
    for (const std::string& step : splitString(path, ".")) {
      table = table.isNil() ? file : table.asTable()->get(key);
      // Lists in the file count from 1 and need numeric keys, so "season.teams.1.deck.1" is what
      // the game reaches as team(0).deck[0].
      key = parseInt(step) ? Value(*parseInt(step)) : Value(step);
    }
    table.asTable()->set(key, value);
    // A second file name leaves slot 1 whole, and lets a test load the changed file again without
    // changing it anew.
    storageSaveTable(file, "changed.storage", "");
    return loadGame("changed.storage");
  }
};

TEST_F(Saves, ASlotHasAHeaderUntilItIsDeleted) {
  engine().saveSlot = 3;
  EXPECT_FALSE(readSlotHeader(3));
  saveGame();
  EXPECT_EQ(readSlotHeader(3), "New York, Boston\nSeason [Star]\nFinals - Game 2");
  EXPECT_TRUE(engine().saveSlotsChanged);
  EXPECT_TRUE(deleteSave(3));
  EXPECT_FALSE(readSlotHeader(3));
  // A file that is gone gets the same message as a damaged one.
  EXPECT_EQ(loadGame("slot3.storage").message, corrupt);

  // A directory now stands where the file was, so both saving and deleting must report failure.
  block("slot3.storage");
  saveGame();
  EXPECT_THAT(log->errors, ElementsAre(HasSubstr("Saving game failed")));
  EXPECT_FALSE(deleteSave(3));
}

TEST_F(Saves, ASlotLoadsWheneverTheGameWasKilledWhileSaving) {
  // This first save guarantees a complete file even if the child is killed before it has written
  // anything.
  saveGame();
  Random moments(1);
  for (int attempt = 0; attempt < 20; ++attempt) {
    const pid_t saver = fork();
    // The child saves in an endless loop and so never returns into the test framework. SIGKILL
    // cannot be caught, so it may strike in the middle of a write.
    ASSERT_GE(saver, 0);
    while (saver == 0) saveGame();
    std::this_thread::sleep_for(std::chrono::microseconds(moments.between(0, 100'000)));
    kill(saver, SIGKILL);
    // Waiting makes sure that the child is gone before the slot is read, and leaves no zombie
    // behind.
    waitpid(saver, nullptr, 0);
    ASSERT_TRUE(loadGame("slot1.storage"));
  }
}

TEST_F(Saves, ACardKeepsItsUpgradesAndTakesTheRestFromTheCatalogue) {
  season().team(0).deck = makeDeck("dunk");
  Card& saved = *season().team(0).deck[0];
  saved.name = "Dunk+";
  saved.cost = 1;
  saved.position = 5;
  saved.addToParam(Param::NOISE, 3);
  saveGame();

  // The catalogue changes after the save. The loaded card must combine both sides: noise 5 + 3 = 8
  // from the file, draw 1 and the picture from the entry as it is now.
  Card& entry = cardEntry("dunk");
  entry.setParam(Param::draw(1));
  entry.gfx.file = "cards/new";
  ASSERT_TRUE(loadGame("slot1.storage"));
  const Card& card = *season().team(0).deck.at(0);
  EXPECT_EQ(std::tie(card.name, card.cost, card.position, card.gfx.file),
            std::tuple("Dunk+", 1, 5, "cards/new"));
  EXPECT_EQ(std::pair(card.param(Param::NOISE), card.param(Param::DRAW)), std::pair(8, 1));
  EXPECT_EQ(card.source.get(), &entry);
  // The upgrade belongs to the card alone, so the entry keeps its 5.
  EXPECT_EQ(entry.param(Param::NOISE), 5);
}

TEST_F(Saves, AFileHasNoSayInSharedRecordsOrActors) {
  season().team(0).deck = makeDeck("dunk");
  const Value shared = makeTable({{"size", 1}});
  // This table is shared through the catalogue. Writing the file's size 2 into it would change the
  // entry itself, hence the check that it still says 1.
  cardEntry("dunk").extras["lore"] = shared;
  ASSERT_TRUE(loadWith("season.teams.1.deck.1", makeTable({{"cardID", "dunk"},
                                                           {"actorID", 7},
                                                           {"okvirID", 8},
                                                           {"drop", makeTable({{"tier", 1}})},
                                                           {"lore", makeTable({{"size", 2}})}})));
  const Card& card = *season().team(0).deck[0];
  EXPECT_FALSE(card.actorID || card.okvirID);
  EXPECT_EQ(card.drop.tier, 6);
  EXPECT_EQ(shared.asTable()->get("size"), Value(1));
}

TEST_F(Saves, EveryLoadGoesOnWithTheSameLuck) {
  saveGame();
  const auto drawAfterLoading = [] {
    // The draw starts at 1, so 0 can only mean that loading failed.
    return loadGame("slot1.storage") ? rkGetRandomInt(1, 1000000) : 0;
  };
  const int first = drawAfterLoading();
  EXPECT_GT(first, 0);
  EXPECT_EQ(drawAfterLoading(), first);
}

TEST_F(Saves, OlderOnesAreRepairedAndMissingModsNoted) {
  startCustomCampaign(LeagueStage::twice, {}, {.teams = 4});
  engine().modsLoaded = {"kept"};
  ASSERT_TRUE(loadWith("modsLoaded.gone", true));
  EXPECT_THAT(engine().showMissingMods, ElementsAre("gone"));
  // This load starts from a new save without the missing mod, so the earlier note has to disappear
  // as well.
  ASSERT_TRUE(loadWith("season.level.initialShotClock", {}));
  EXPECT_EQ(season().level.initialShotClock, 7);
  EXPECT_TRUE(engine().showMissingMods.empty());
}

TEST_F(Saves, ARefusedOneChangesNothing) {
  // Some values have the wrong type, such as text for a cost. Others are plain numbers that do not
  // fit this campaign, such as team 5 among four.
  const std::tuple<const char*, Value, const char*> cases[]{
      {"version", 6, "Cannot load.\nSave file from a newer version.\nPlease upgrade."},
      {"version", 4, "Cannot load.\nIncompatible save file from an old version."},
      {"version", {}, corrupt},
      {"season.teams.4.deck.2.cardID", {}, "Cannot load card.\nCorrupted save file. (Rebound)"},
      {"season.teams.4.deck.2.cardID", "slam", "Cannot find card.\nCorrupted save file. (slam)"},
      {"season.teams.4.deck.2.position", 7, corrupt},
      {"season.teams.4.deck.2.cost", "free", corrupt},
      {"season.teams.2.stats", 1, corrupt},
      {"season.level.index", 7, corrupt},
      {"season.currentRound", 5, corrupt},
      {"season.currentFixture", 6, corrupt},
      {"season.currentFixture", 2, corrupt},
      {"season.fixtures.1.games.1.away", 5, corrupt},
      {"season.fixtures.5.games.1.elimination", {}, corrupt},
      {"season.competition.results.1.2.team", 0, corrupt},
      {"season.competition.results.1.1.points", 2, corrupt}};
  const std::string before = dumpSeason();
  for (const auto& [path, value, message] : cases) {
    SCOPED_TRACE(path);
    EXPECT_EQ(loadWith(path, value).message, message);
    // A successful load sets the random generator, but a refused one must not: the next draw has
    // to be the first that seed 9 gives.
    rkSetRandomSeed(9);
    EXPECT_FALSE(loadGame("changed.storage"));
    EXPECT_EQ(rkGetRandomInt(1, 1000000), Random(9).between(1, 1000000));
    EXPECT_TRUE(dumpSeason() == before);
  }
}

}  // namespace
}  // namespace marrowick
