/*
 * Pins down exact results of the text, plural, shuffle and log helpers, mostly at their edges:
 * empty text, an unclosed bracket, a missing value, a full ring.
 */
#include <numeric>

#include "core/text.h"
#include "core/translate.h"
#include "support/core_fixture.h"

namespace marrowick {
namespace {

using testing::ElementsAre;
using Helpers = CoreFixture;

TEST_F(Helpers, TextsAreSplitAndSearchedLiterally) {
  EXPECT_THAT(splitString("a  b", " "), ElementsAre("a", "", "b"));
  EXPECT_THAT(splitString("", ","), ElementsAre(""));
  EXPECT_THAT(extractString("x {a} y {b", "{", "}"), ElementsAre("a"));
  EXPECT_EQ(stringReplaceAll("[X] and [X]", "[X]", "1", 1), "1 and [X]");
  // Replaced text is not searched again; otherwise a replacement that contains its own pattern
  // would never finish.
  EXPECT_EQ(stringReplaceAll("a.a", "a", "aa"), "aa.aa");
  EXPECT_EQ(longestCommonPrefix("abc", "ab"), "ab");
  EXPECT_EQ(parseInt("12x"), std::nullopt);
}

TEST_F(Helpers, PluralsTakeTheirNumberButLeaveColoursAlone) {
  EXPECT_EQ(nf(1, "# card", "# cards"), "1 card");
  EXPECT_EQ(nf(0, "# card", "[color:#ffc855]# cards"), "[color:#ffc855]0 cards");
}

TEST_F(Helpers, ASeedAlwaysGivesTheSameDraws) {
  // Saved campaigns rely on this very sequence.
  rkSetRandomSeed(2024);
  std::vector<int> list(8);
  std::iota(list.begin(), list.end(), 1);
  shuffle(list);
  EXPECT_THAT(list, ElementsAre(5, 8, 2, 3, 7, 4, 1, 6));
}

TEST_F(Helpers, ALogLineIsItsItemsEachFollowedByASpace) {
  rkLog("a", 3, 2.0, true, ActorId{7});
  callGlobal("rkLog", {"a", {}, 3});
  EXPECT_THAT(log->lines, ElementsAre("a 3 2.0 true 7 ", "a [nil] 3 "));
}

TEST_F(Helpers, TheRingKeepsTheLatestLines) {
  // One line more than the ring holds, so exactly the first must be gone: 200 lines remain, from 2
  // to 201.
  for (int line = 1; line <= 201; ++line) rkLog(line);
  const std::vector<std::string> lines = ring->oldestFirst();
  ASSERT_EQ(lines.size(), 200);
  EXPECT_EQ(lines.front(), "2 ");
  EXPECT_EQ(lines.back(), "201 ");
  EXPECT_TRUE(ring->wrapped);
}

}  // namespace
}  // namespace marrowick
