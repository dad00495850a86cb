#pragma once

#include "rules/cards/pile.h"

namespace marrowick {

/// The catalogue by id, without the entry that the two sides are made from.
Pile playableCards();

/// For the console: saves a picture of each card as "shots/<id>.png" in the user's directory.
void screenshotAllCards();

}  // namespace marrowick
