/*
 * Damages saved campaigns and team files in random but repeatable ways, then checks that loading
 * refuses them with a message or yields something playable. The constructor plays a small campaign
 * and leaves a save after each game but the last, which the tests use as raw material. Damage is
 * done to bytes or to entries of the decoded table, with dice seeded afresh for each round. A file
 * that loads is played on, saved and loaded again, so that damage accepted at first can still
 * show.
 */
#include <limits>

#include "core/lists.h"
#include "engine/storage/table_file.h"
#include "season/progress/saves.h"
#include "season/season_fixture.h"
#include "season/setup/campaign_start.h"

namespace marrowick {
namespace {

constexpr std::string_view damagedFile = "damaged.storage";

/// Whatever a file holds, it is refused with a message or gives a campaign that can be played.
class DamagedFiles : public SeasonFixture {
 protected:
  /// One for each game of a small campaign, from the league to the finals.
  DamagedFiles() {
    startCustomCampaign(LeagueStage::once, {0, 0, 2, 2},
                        {.teams = 4, .humans = {0, 3}, .level = 4});
    // The game that ends the campaign leaves no save. Files are named by the count so far:
    // 0.storage, 1.storage and so on.
    while (campaign.playNextGame() == Ending::none) {
      saves.push_back(std::to_string(saves.size()) + ".storage");
      saveGameToFile(saves.back());
    }
  }

  /// Plays up to `games` games. A campaign that has ended, as a trophy's has, has none.
  void expectCampaignGoesOn(int games) {
    // Checked access makes a wrong currentFixture throw, which the callers' ASSERT_NO_THROW
    // reports with the seed.
    while (games-- > 0 && !season().fixtures.at(season().currentFixture).isComplete()) {
      if (campaign.playNextGame() != Ending::none) break;
    }
    saveGame();
    // What was accepted must also survive the game's own saving and loading. The name is that of
    // the slot which saveGame has just written.
    EXPECT_EQ(loadGame("slot1.storage").message, std::nullopt);
    log->lines.clear();
  }

  void expectRefusedOrPlayable(int games) {
    const Outcome outcome = loadGame(damagedFile);
    if (outcome) {
      ++loaded;
      expectCampaignGoesOn(games);
    } else {
      EXPECT_THAT(outcome.message, testing::Optional(testing::StartsWith("Cannot ")));
    }
  }

  template <class List>
  const auto& anyOf(const List& list) {
    // The list must not be empty, as both bounds are inclusive and the upper one would be -1. The
    // result refers into the list, so a caller that passes a temporary has to copy it in the same
    // statement.
    return list[dice.between(0, length(list) - 1)];
  }

  void garble(std::string& bytes) {
    const int place = dice.between(0, length(bytes) - 1);
    // Two of the four equally likely numbers go to the default, so half of the damage overwrites a
    // byte. The new byte may equal the old one, and then nothing changes.
    switch (dice.between(0, 3)) {
      case 0: bytes.erase(place, dice.between(1, 20)); break;
      // The length is given because the last of the seven characters is a zero byte, at which a
      // view made from the literal alone would stop.
      case 1: bytes.insert(place, 1, anyOf(std::string_view(",\n)(-0\0", 7))); break;
      default: bytes[place] = static_cast<char>(dice.between(0, 255));
    }
  }

  /// A table and one of its keys, found by a random walk that mostly goes all the way down.
  std::pair<TablePtr, Value> findEntry(const TablePtr& table) {
    const Value key = anyOf(table->keys());
    const Value value = table->get(key);
    const auto* inner = value.getIf<TablePtr>();
    // The walk ends at a value that is no table, at an empty table, or one time in eight where it
    // stands. Testing for empty keys here also keeps the next call from choosing out of nothing.
    if (!inner || (*inner)->keys().empty() || dice.between(1, 8) == 1) return {table, key};
    return findEntry(*inner);
  }

  void changeEntry(const TablePtr& file) {
    // One time in twenty the walk starts at the root, so that entries beside the season are
    // changed too.
    const TablePtr start = dice.between(1, 20) == 1 ? file : file->get("season").asTable();
    const auto [table, key] = findEntry(start);
    const auto [otherTable, otherKey] = findEntry(file);
    // Wrong types, extreme numbers and real values from elsewhere in the file. Since otherTable
    // can be the changed table itself or one that contains it, the result may be a table that
    // holds itself, which saving below must still manage.
    const Values strangers{Value(),
                           "text",
                           1.5,
                           true,
                           makeTable({}),
                           otherTable,
                           otherTable->get(otherKey),
                           table->get(anyOf(table->keys())),
                           std::numeric_limits<int>::max(),
                           std::numeric_limits<int>::min(),
                           99999};
    // Half the time a small number from -1 to 7 is set, close to what a valid index or count could
    // be and so more likely to get past a simple check.
    table->set(key, dice.between(0, 1) ? Value(dice.between(-1, 7)) : anyOf(strangers));
  }

  void mutateSaves(int count, int games) {
    for (int seed = firstSeed; seed < firstSeed + count; ++seed) {
      SCOPED_TRACE(seed);
      // Seeding in each round makes the damage depend on the seed in the trace alone, not on the
      // rounds before it.
      dice = Random(seed);
      // Seeds divisible by four garble the stored body as bytes. The others change one entry of
      // the decoded table and save it again, so the file is well formed and the wrong value has to
      // be caught by its meaning.
      if (seed % 4 == 0) {
        std::string body = readStoredFile(*world.files, anyOf(saves)).body;
        garble(body);
        writeStoredFile(*world.files, damagedFile, "", body, false);
      } else {
        const Value file = storageLoadTable(anyOf(saves)).table;
        changeEntry(file.asTable());
        ASSERT_TRUE(storageSaveTable(file, damagedFile, ""));
      }
      ASSERT_NO_THROW(expectRefusedOrPlayable(games));
    }
    // Of 60 files between 7 and 53 must load. Outside these bounds the damage would be too harsh
    // or too slight to try both refusing and playing on.
    EXPECT_GT(loaded, count / 10);
    EXPECT_LT(loaded, count * 9 / 10);
  }

  void mangleTeams(int count) {
    allTeams().resize(4);
    ASSERT_EQ(saveTeams(), StorageError::none);
    const std::string original = world.files->read(Directory::user, "custom-teams.txt").value();
    for (int seed = firstSeed; seed < firstSeed + count; ++seed) {
      SCOPED_TRACE(seed);
      dice = Random(seed);
      std::string text = original;
      // The damages add up on one text, while the next seed starts again from the original.
      for (int damage = dice.between(1, 12); damage > 0; --damage) garble(text);
      world.userDirectory.write("custom-teams.txt", text);
      // Emptied so that the teams counted below come from the damaged file and not from the round
      // before.
      allTeams().clear();
      loadTeams();
      // A match needs two teams. With fewer, having loaded without an exception is all that is
      // asked.
      if (allTeams().size() < 2) continue;
      startCustomCampaign(LeagueStage::none, {0, 0, 0, 2});
      ASSERT_NO_THROW(expectCampaignGoesOn(1));
    }
  }

  // Adding to the seed given on the command line shifts the whole range, so another value brings
  // other damage and the same value repeats it.
  const int firstSeed = GTEST_FLAG_GET(random_seed);
  HeadlessCampaign campaign;
  std::vector<std::string> saves;
  Random dice;
  int loaded = 0;
};

TEST_F(DamagedFiles, EveryTruncatedSaveIsRefused) {
  const std::string whole = world.files->read(Directory::user, saves.front()).value();
  // Lengths run from an empty file to one byte short of the whole. The full length is left out
  // because it would load.
  for (std::size_t size = 0; size < whole.size(); ++size) {
    world.userDirectory.write(damagedFile, whole.substr(0, size));
    ASSERT_EQ(loadGame(damagedFile).message, "Cannot load.\nCorrupt save file.") << size;
  }
}

TEST_F(DamagedFiles, MutatedSaves) {
  mutateSaves(60, 1);
}

TEST_F(DamagedFiles, MangledTeams) {
  mangleTeams(20);
}

// These take minutes, and are meant for the sanitizers. Run them with
// --gtest_also_run_disabled_tests, and with --gtest_random_seed for other damage.

TEST_F(DamagedFiles, DISABLED_AThousandMutatedSaves) {
  mutateSaves(1000, 3);
}

TEST_F(DamagedFiles, DISABLED_HundredsOfMangledTeams) {
  mangleTeams(500);
}

}  // namespace
}  // namespace marrowick
