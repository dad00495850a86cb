// How the catalogue's files hand in their cards. A definition leaves out what follows from the rest
// of it: the colour of its type, the art that is named after its id, and a priority rule that would
// only repeat its `ai`.

#pragma once

#include <initializer_list>
#include <string_view>

#include "rules/cards/card.h"

namespace marrowick {

struct Definition {
  std::string_view id;
  Card (*define)();
};

/// One after another, so that a definition finds the entries before it in the catalogue.
void addEntries(std::initializer_list<Definition> definitions);

/// What a Special starts from: its base entry under an upgraded name. Only team events give one
/// out.
Card specialOf(std::string_view baseID);

Color getCardTypeColor(CardTypes type);

void addTwoPointShots();
void addThreePointShots();
void addFreeThrows();
void addHindrances();
void addAssists();
void addDefenses();
void addAttackingActions();
void addTempoActions();
void addCoachingTeamCards();
void addCrowdTeamCards();
void addDrawingTeamCards();
void addStaminaTeamCards();

}  // namespace marrowick
