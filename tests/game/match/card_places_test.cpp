/*
 * Checks the layout of cards on the table as plain numbers, with no engine or match behind it. A
 * table of named cases puts a computed place beside the expected one for the fan, the row at the
 * top and the stack, on both sides of the count at which cards are squeezed together.
 */
#include "match/table/card_places.h"

#include <gtest/gtest.h>

namespace marrowick {
namespace {

// In a fan of five the cards lie 240 apart around the middle, so card 0 is at -2 * 240 = -480.
// When card 1 is selected, its neighbours give way by 40, to -520 and to 40.
TEST(CardPlaces, SpreadsSqueezesAndMakesWayForTheSelectedCard) {
  const struct {
    const char* what;
    CardPlace actual;
    CardPlace expected;
  } cases[] = {
      {"a lone card", placeInFan({1}, 0), {{0, 350}, 0.9, 0}},
      {"the fan's edge", placeInFan({5}, 0), {{-480, 417.9}, 0.9, -12}},
      {"the last unsqueezed fan", placeInFan({6}, 5), {{600, 429.1}, 0.9, 12.5}},
      {"a squeezed fan", placeInFan({7}, 6), {{615, 439.1}, 0.9, 12.9}},
      {"selected in the fan", placeInFan({5, 1}, 1), {{-240, 310}, 1, 0}},
      {"left of it", placeInFan({5, 1}, 0), {{-520, 417.9}, 0.9, -12}},
      {"right of it", placeInFan({5, 1}, 2), {{40, 350}, 0.9, 0}},
      {"the top hand", placeInRow({5}, 0), {{-320, -380}, 0.65, 0}},
      {"squeezed, and not making way", placeInRow({6, 4}, 5), {{620, -380}, 0.65, 0}},
      {"selected at the top", placeInRow({5, 2}, 2), {{100, -310}, 1, 0}},
      {"the last unsqueezed stack", placeInStack({10}, 9, 60), {{700, 60}, 0.4, 0}},
      {"a squeezed stack", placeInStack({11}, 1, 60), {{-331.8, 60}, 0.4, 0}},
      {"right of its selected card", placeInStack({2, 0}, 1, 60), {{-274, 60}, 0.4, 0}},
  };
  for (const auto& [what, actual, expected] : cases) {
    SCOPED_TRACE(what);
    // Expected places are written to one decimal, hence the tolerance; the scale below is compared
    // exactly.
    EXPECT_NEAR(actual.position.x, expected.position.x, 0.05);
    EXPECT_NEAR(actual.position.y, expected.position.y, 0.05);
    EXPECT_NEAR(actual.angle, expected.angle, 0.05);
    EXPECT_EQ(actual.scale, expected.scale);
  }
}

}  // namespace
}  // namespace marrowick
