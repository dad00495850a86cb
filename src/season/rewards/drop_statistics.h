// For the console: how often each card is offered over a league, if every offer were taken.

#pragma once

#include "rules/cards/pile.h"

namespace marrowick {

/// Logs the counts for the season's first team, which keeps the deck of the last run.
void testDrops(int seasons);

/// Appends all that the season's first team is offered.
void testDropsOneSeason(Pile& deck);

}  // namespace marrowick
