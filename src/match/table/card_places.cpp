/*
 * Works out a card's place from its row's count, its own index and the selected card, and moves
 * nothing itself. The hand and stack layouts take their distances from a Spacing, and the centred
 * ones measure from the middle with fromMiddle. A selected card comes back with CardPlace's
 * defaults, full scale and no tilt.
 */
#include "match/table/card_places.h"

#include <cmath>

namespace marrowick {
namespace {

/// Cards keep their usual distance up to a number, and then squeeze into a span.
struct Spacing {
  double usual = 0;
  int mostAtUsual = 0;
  double span = 0;

  // Seven cards in the fan have six gaps of 1230 / 6 = 205. mostAtUsual must be at least 1, or a
  // single card would divide by zero.
  double between(int count) const { return count <= mostAtUsual ? usual : span / (count - 1); }
};

/// In cards; negative left of the middle.
double fromMiddle(int count, Index card) {
  return card.ordinal() - (count + 1) / 2.0;
}

/// -1 left of the selected card, 1 right of it, and 0 for the card itself or without one.
int sideOfSelection(CardRow row, Index card) {
  if (!row.selected || card == *row.selected) return 0;
  return card < *row.selected ? -1 : 1;
}

}  // namespace

CardPlace placeInFan(CardRow hand, Index card) {
  constexpr Spacing spacing{.usual = 240, .mostAtUsual = 6, .span = 1230};
  constexpr double selectedY = 310;
  constexpr double middleY = 350;
  constexpr double drop = 120;
  constexpr double dropCurve = 1.5;
  constexpr double spreadDegrees = 30;
  constexpr double makeWay = 40;
  constexpr double scale = 0.9;

  const double offset = fromMiddle(hand.count, card);
  const double x = offset * spacing.between(hand.count);
  if (hand.selected == card) return {.position = {x, selectedY}};
  // The last of five cards has offset 2: it drops by 2^1.5 * 120 / 5, about 68, and tilts by 12
  // degrees. Without std::abs, std::pow would give NaN left of the middle.
  return {.position = {x + makeWay * sideOfSelection(hand, card),
                       middleY + std::pow(std::abs(offset), dropCurve) * drop / hand.count},
          .scale = scale,
          .angle = spreadDegrees / hand.count * offset};
}

CardPlace placeInRow(CardRow hand, Index card) {
  constexpr Spacing spacing{.usual = 210, .mostAtUsual = 5, .span = 1040};
  constexpr Point middle{100, -380};
  constexpr double selectedY = -310;
  constexpr double scale = 0.65;

  const double x = middle.x + fromMiddle(hand.count, card) * spacing.between(hand.count);
  if (hand.selected == card) return {.position = {x, selectedY}};
  return {.position = {x, middle.y}, .scale = scale};
}

CardPlace placeInStack(CardRow stack, Index card, double y) {
  constexpr Spacing spacing{.usual = 128, .mostAtUsual = 10, .span = 1202};
  constexpr double firstX = -452;
  constexpr double makeWay = 50;
  constexpr double scale = 0.4;

  // The first card stays at firstX whatever the count.
  const double x = firstX + (card.ordinal() - 1) * spacing.between(stack.count);
  if (stack.selected == card) return {.position = {x, y}};
  return {.position = {x + makeWay * sideOfSelection(stack, card), y}, .scale = scale};
}

double activationRowX(int count, Index card) {
  constexpr double spacing = 330;
  // Of three cards, the first stands at 330 and the last at -330.
  return -fromMiddle(count, card) * spacing;
}

}  // namespace marrowick
