// The standard lines of card text.

#pragma once

#include "rules/cards/card.h"

namespace marrowick {

namespace TDescriptions {

std::string stack();
std::string sticky();
std::string destroy();
std::string remove();
std::string removeIfHeld();
std::string destroyIfHeld();
std::string destroyIfStackedAtHalfime();
std::string removeIfStackedAtHalfime();
std::string discardPlayerHand();

std::string score(const Card& card);
std::string draw(int count);
std::string noise(int amount);
std::string noiseIfSuccess(int amount);
std::string noiseWhenScored(int amount);
std::string noiseWhenDrawn(int amount);
std::string shotclock(int amount);
std::string stamina(int amount);
std::string staminaNextTurn(int amount);
std::string burden(int amount);

}  // namespace TDescriptions

/// Whether its text has the `stack` line.
bool isStackable(const Card& card);

}  // namespace marrowick
