/*
 * Saves tables to a slot and loads them back, checking what survives: kinds of keys and values,
 * sharing, cycles and typed records. One test reads the stored objects directly to pin the layout,
 * where an object lists its entries' types and tells tables met first from those met again. Others
 * check that a failed load or save leaves the slot and the storage's depth as they should be, and
 * what scripts get when they read settings.
 */
#include "engine/storage/table_file.h"

#include "core/scripting/fields.h"
#include "engine/storage/storage.h"
#include "support/files_fixture.h"

namespace marrowick {
namespace {

using testing::Contains;
using testing::ElementsAre;

struct Series {
  std::vector<int> wins;
  int actor = 0;
};

struct Bracket {
  std::map<std::string, double> odds;
  std::vector<std::shared_ptr<Series>> games;
};

void describe(Fields<Series>& fields) {
  fields.add("wins", &Series::wins);
  // Kept out of the file, so a loaded series has nil here, as the records test checks.
  fields.add("actor", &Series::actor, Saved::no);
  // A new table at every look, which may well lie where the one before did.
  fields.addComputed(
      "summary", [](const Series& series) { return series.wins; }, [](Series&, const Value&) {});
}

void describe(Fields<Bracket>& fields) {
  fields.add("odds", &Bracket::odds);
  fields.add("games", &Bracket::games);
}

Value at(const Value& table, const Value& key) {
  return table.asTable()->get(key);
}

class TableFileTest : public FilesFixture {
 protected:
  // The expectations do not stop a test, so a failed save goes on to the load, and the caller gets
  // whatever table that gave.
  static Value savedAndLoaded(const Value& table) {
    EXPECT_TRUE(storageSaveTable(table, "slot", "header"));
    const LoadedTable loaded = storageLoadTable("slot");
    EXPECT_TRUE(loaded.ok);
    return loaded.table;
  }

  Installed<Storage> storage{*files};
};

TEST_F(TableFileTest, KeepsTheKindsOfKeysAndValues) {
  // Holds the pairs that are easily confused in a file: the integer 3 and the real 3.0, and a key
  // "1" that is text rather than a number.
  const std::map<Value, Value> plain{
      {"integer", 3}, {"real", 3.0}, {"yes", true}, {"no", false}, {"1", "text"}};
  std::map<Value, Value> entries = plain;
  entries["list"] = makeTable({{1, "a"}, {1.5, "b"}});
  entries["function"] = makeFunction(nullptr);
  entries[true] = "under a key that files cannot hold";

  const Value loaded = savedAndLoaded(makeTable(entries));
  for (const auto& [key, value] : plain) EXPECT_TRUE(at(loaded, key) == value) << key.toString();
  // Five plain entries and the list make six. The function and the entry under the key true are
  // dropped without failing the save.
  EXPECT_EQ(loaded.asTable()->keys().size(), plain.size() + 1);
  EXPECT_TRUE(at(loaded, "list").asTable()->keys() == (Values{1, 1.5}));
  EXPECT_EQ(rnStorageGetHeader("slot").text, "header");
}

TEST_F(TableFileTest, WritesTheDocumentedLayout) {
  const Value shared = makeTable({});
  ASSERT_TRUE(storageSaveTable(makeTable({{1, shared}, {2, shared}, {3, true}}), "slot", ""));

  ASSERT_EQ(rkStorageLoad("slot"), StorageError::none);
  EXPECT_EQ(rkStoredString("_keytype"), "int");
  // A boolean is stored as a number, so only its entry in "_types" tells true from the integer 1.
  EXPECT_EQ(rkStoredInt("3"), 1);
  EXPECT_THAT(storedObjectKeys(), ElementsAre("1", "_child", "_ref", "_types"));
  EXPECT_TRUE(storageLoadPairs("_types") ==
              (StoredPairs{{"1", "table"}, {"2", "table"}, {"3", "boolean"}}));
  // Both entries are the same table, so the first is written out as a child and the second only
  // refers to it by the same address.
  EXPECT_TRUE(storageLoadPairs("_child") == (StoredPairs{{"1", getTableAddr(shared)}}));
  EXPECT_TRUE(storageLoadPairs("_ref") == (StoredPairs{{"2", getTableAddr(shared)}}));
  ASSERT_TRUE(rkStoredObjectPush("1"));
  // An empty table has no keys to take a type from, and is marked with a dash.
  EXPECT_EQ(rkStoredString("_keytype"), "-");
  EXPECT_THAT(storedObjectKeys(), ElementsAre("_types"));
}

TEST_F(TableFileTest, TypedRecordsComeBackSharedAsTheyWere) {
  const auto series = std::make_shared<Series>(Series{{2, 1}, 77});
  const Bracket bracket{{{"Owls", 0.1}}, {series, std::make_shared<Series>(Series{{4}}), series}};

  const Value table = savedAndLoaded(Lent(bracket).value());
  const auto loaded = fromValue<Bracket>(table, Audience::file);
  EXPECT_EQ(loaded.odds, bracket.odds);
  ASSERT_EQ(loaded.games.size(), 3);
  // These are compared as pointers: the first and third games must be one object again, not two
  // equal copies.
  EXPECT_EQ(loaded.games[0], loaded.games[2]);
  EXPECT_THAT(loaded.games[0]->wins, ElementsAre(2, 1));
  EXPECT_TRUE(at(at(at(table, "games"), 1), "actor").isNil());
  // The second series won {4} and the first {2, 1}. Summaries are tables made afresh at each look,
  // so taking one for another because their addresses match would give 2 here.
  EXPECT_TRUE(at(at(at(at(table, "games"), 2), "summary"), 1) == 4);
}

TEST_F(TableFileTest, ACycleSurvivesAndIsFreedWithItsLastHolder) {
  const Value ring = makeTable({});
  const Value root = makeTable({{"ring", ring}});
  ring.asTable()->set("self", ring);
  root.asTable()->set("root", root);
  Value loaded = savedAndLoaded(root);
  // Only the source tables are taken out of their cycles by hand. The loaded ones keep theirs, and
  // must still be freed at the end.
  ring.asTable()->set("self", {});
  root.asTable()->set("root", {});

  // The root's entry for itself loads as a different table, yet both lead to the same ring.
  EXPECT_TRUE(at(loaded, "root") != loaded);
  EXPECT_TRUE(at(at(loaded, "root"), "ring") == at(loaded, "ring"));
  const std::weak_ptr<Table> watched = at(loaded, "ring").asTable();
  // This lets go of the loaded root, so the ring is from here on held by this value alone; the
  // weak pointer does not count.
  loaded = at(loaded, "ring");
  EXPECT_TRUE(at(at(loaded, "self"), "self") == loaded);
  loaded = {};
  EXPECT_TRUE(watched.expired());
}

TEST_F(TableFileTest, FailuresLeaveNothingOpen) {
  EXPECT_FALSE(storageLoadTable("slot").ok);

  rkStorageCreate();
  rkStoreObject("_ref");
  // Refers to an address that no table in the slot has. The save itself succeeds, since only
  // loading looks references up.
  rkStoreString("series", "nobody");
  ASSERT_EQ(rkStorageSave("slot", true, "broken"), StorageError::none);
  EXPECT_FALSE(storageLoadTable("slot").ok);
  EXPECT_THAT(log->lines, Contains("Cannot find reference for key: series . Path: root "));

  Value deep = makeTable({});
  // Starting from one table and wrapping it maxDepth times gives maxDepth + 1 levels, one more
  // than the limit's number.
  for (std::size_t depth = 0; depth < Storage::maxDepth; ++depth) deep = makeTable({{1, deep}});
  EXPECT_FALSE(storageSaveTable(deep, "slot", "deep"));
  // The refused save must not touch the slot, which still has the header of the earlier one.
  EXPECT_EQ(rnStorageGetHeader("slot").text, "broken");

  // Throws while its key is still open, so the caller has to close that level before passing the
  // error on.
  const auto failingFill = [] {
    pushStorageKey("keys");
    throw ScriptError("oops");
  };
  EXPECT_THROW(storageSettings(failingFill), ScriptError);
  EXPECT_EQ(storage->depth(), 0);
}

TEST_F(TableFileTest, ScriptsReadSettingsWithOrWithoutADefault) {
  storageSettings([] {
    rkStoreNumber("volume", 70);
    EXPECT_TRUE(callGlobal("rkStoredInt", {"volume", 5}) == Values{70});
    EXPECT_TRUE(callGlobal("rkStoredString", {"lang", "en"}) == Values{"en"});
    // Without a default, a missing key gives one nil value rather than an empty list of results.
    EXPECT_TRUE(callGlobal("rkStoredNumber", {"slowdown"}) == Values{Value()});
    EXPECT_TRUE(callGlobal("rkStorageHasKey", {"volume"}) == Values{1});
    EXPECT_TRUE(callGlobal("rnStorageGetFirstValue") == (Values{"volume", 70.0}));
    EXPECT_TRUE(callGlobal("rnStorageGetNextValue") == Values{Value()});
  });
}

}  // namespace
}  // namespace marrowick
