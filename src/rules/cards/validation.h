// What start-up does with the catalogue before anything is played, and a mod with a card of its
// own.

#pragma once

#include "rules/cards/cards.h"

namespace marrowick {

/// Gives each entry its id and whichever of `defaultCard`'s text and hooks it lacks, and logs the
/// fields that cards do not usually have.
void copyMissingDefaults(CardMap& entries, const Card& defaultCard);

/// Puts the first fault on the error line.
bool validateCards(CardMap& entries);
bool validateDescription(const Card& card, std::string_view line);

/// Adds a card to the catalogue under its `cardID`, unless it fails validation.
void registerNewCard(const CardPtr& card);

/// Logs the entries by priority, by tier and by the level that unlocks them.
void printAIpriorityList(const CardMap& entries);

}  // namespace marrowick
