// Two notices that stay for as long as they hold: the hand is full, and the period is in its last
// minute.

#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "core/ids.h"
#include "rules/match/game.h"

namespace marrowick {

void createHandFullNotice(ActorId layer);
void showHandFullNotice(bool show);

void createCrunchtimeWarning(const Game& game, ActorId parent);
/// For the time that the clock's face has reached; by default the match's own.
void updateCrunchtimeWarning(std::optional<SecondsPassed> secondsPassed = {});

/// "01:30 left in 2nd", with the values in green or, near the end, in red.
std::string getRemainingTimeString(int secondsLeft, std::string_view timeText,
                                   std::string_view periodText);

}  // namespace marrowick
