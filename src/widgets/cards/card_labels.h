// The two texts on a card that change while it is shown. Writing what is there already costs
// nothing.

#pragma once

#include "core/ids.h"

namespace marrowick {

struct Card;

void setVisibleCardCost(Card& card, bool delayed);
/// Green below the card's own cost, red above it, and nothing for a card that cannot be played.
void setCardCostLabel(ActorId label, int cost, int defaultCardCost);

void setVisibleCardDescription(Card& card);

}  // namespace marrowick
