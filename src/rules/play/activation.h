// The row in the middle of the table that shows the played card and the cards that answer it.

#pragma once

#include "rules/play/dispatch.h"

namespace marrowick {

constexpr RowSide leftIf(bool condition) {
  return condition ? RowSide::left : RowSide::right;
}

/// With a `side`, the card stands a little nearer to it. The row is shown for `wait` seconds, or
/// for the usual time.
void activateCard(Game& game, Card& card, RowSide place, const Participant* side = nullptr,
                  std::optional<double> wait = {});

void removeCardFromActive(Game& game, const Card& card);

/// Draws the eye to the played card while `change` is made to it.
void bumpPlayedCard(Card& card, const std::function<void()>& change);

}  // namespace marrowick
