/*
 * Runs short Lua chunks against the table helpers and checks the text they return, the lines they
 * log or the C++ data they change. The same cases are run on plain Lua tables and on the
 * containers of the game's TheClub, and must give the same answers on both. Shuffling is also
 * compared with the C++ shuffle under an equal seed.
 */
#include "script/script_fixture.h"

namespace marrowick {
namespace {

using testing::ElementsAre;

using TableHelpers = ScriptFixture;

TEST_F(TableHelpers, WorkOnAScriptsTablesAndOnTheGamesAlike) {
  // Pairs of a chunk and its results, joined by spaces. The findFirst case returns 0 for a match,
  // which Lua counts as true, so it finds place 2 with value 6. In maxOf(1, 1.0) the tie goes to
  // the later argument, hence "1.0".
  const std::pair<const char*, const char*> cases[] = {
      {"return arrayLength(list), tableIsEmpty(map), tableIsEmpty({})", "3 false true"},
      {"return isTable(list), isTable(print), isFunction(addScore)", "true false true"},
      {"return arrayHasValue(map, 2.0), arrayHasValue(map, 3)", "true false"},
      {"return arrayGetKeyForValue(list, 6), arrayGetKeyForValue(list), arrayGetKeyForValue()",
       "2 0 0"},
      {"return arrayRemoveValue(list, 6), arrayRemoveValue(list, 6), table.unpack(list)",
       "true false 5 7"},
      {"return findFirst(list, function(i, n) return n > 5 and 0 end)", "2 6"},
      {"return findFirst(list, function() end)", "0 nil"},
      {"return countMatching(list, function(i, n) return i > 1 end)", "2"},
      {"return tablePopFirst(list), tablePopFirst({}), table.unpack(list)", "5 nil 6 7"},
      {"tableRemoveValues(map, 1) return map.a, map.b, map.c", "nil 2 nil"},
      {"local copy = tableClone({list, list}) copy[1][1] = 'x' "
       "return copy[2][1], list[1], tableClone()",
       "5 5 nil"},
      {"return singlePassRandomArraySelect(list, function(n) return n == 7 end)", "3 7"},
      {"return singlePassRandomArraySelect(list, function() end)", "0 nil"},
      {"return maxOf(1, 1.0), maxOf(2, -math.huge), bool2string(), bool2string(0)",
       "1.0 2 false true"},
      {"return findLast('banana', 'a', 5), findLast('banana', 'a'), findLast('banana', 'b', 0)",
       "4 6 nil"},
  };
  for (const std::string owner : {"{}", "TheClub"}) {
    for (const auto& [source, expected] : cases) {
      // Both containers are filled again before each case, since some cases remove entries. The
      // names list and map are global because a local would end with this chunk and the next run
      // could not see it.
      run("local c = " + owner + " c.numbers = {5, 6, 7} c.fees = {a = 1, b = 2, c = 1} " +
          "list, map = c.numbers, c.fees");
      EXPECT_EQ(run(source), expected) << owner << ": " << source;
    }
  }
}

TEST_F(TableHelpers, ShuffleDrawsAsTheGameDoesAndLosesNoRecord) {
  // The assignment gives both lists the same starting order, so that the two shuffles can be
  // compared.
  std::vector<Point> expected = club->spots = {{1, 0}, {2, 0}, {3, 0}, {4, 0}, {5, 0}};
  rkSetRandomSeed(4);
  shuffle(expected);
  // If this seed left the order as it was, the comparison below would also pass for a shuffle that
  // does nothing.
  ASSERT_NE(club->spots, expected);
  EXPECT_EQ(run("rkSetRandomSeed(4) return shuffle(TheClub.spots) == TheClub.spots"), "true");
  EXPECT_EQ(club->spots, expected);
}

TEST_F(TableHelpers, DumpTableShowsEachTableOnce) {
  log->lines.clear();
  // The table holds itself as its third entry, which must print as a bare "3: " instead of going
  // on for ever. An indent of 200 comes out as 50 spaces, without the start and end lines and
  // without the contents of the inner table. A call with no argument logs the last line.
  run("local t = {2.0, TheClub.home} t[3] = t dumpTable(t) dumpTable({{1}}, 200) dumpTable()");
  EXPECT_THAT(
      log->lines,
      ElementsAre("----------- dump table start ------------- ", "1: 2.0 ", "2: ", " x: 0.0 ",
                  " y: 0.0 ", "3: ", "----------- dump table end   ------------- ",
                  std::string(50, ' ') + "1: ", "----------- NOT A TABLE!     ------------- "));
}

}  // namespace
}  // namespace marrowick
