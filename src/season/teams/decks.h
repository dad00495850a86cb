// A team's first deck, and how a computer team's deck grows with every game.

#pragma once

#include "rules/match/team.h"

namespace marrowick {

inline constexpr int cardsPerPlayer = 3;
inline constexpr int playerCardsInDeck = cardsPerPlayer * playersInTeam;

/// Fills a short list of card ids up to a starting deck.
void addMissingCards(Team& team);

/// Builds `deck` from the ids in `cards`. An unknown id is reported and left out.
void createDeck(Team& team);

/// After each of its games. A human team gets nothing.
void addCPUrewards(Team& team, bool isRegularSeason);

/// Adds a shot, or else a card that draws, to a deck that is short of them. Answers whether it did.
bool addToMaintainShotDrawRatio(Team& team, bool isRegularSeason);

}  // namespace marrowick
