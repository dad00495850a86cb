// The bands that open across the court: whose turn it is, and which period has ended.

#pragma once

#include "core/ids.h"
#include "rules/match/game.h"

namespace marrowick {

void createTurnNotificator(const Game& game, ActorId parent);
/// Input is locked until the banner has closed.
void showTurnNotification(bool isPlayer);

void createPeriodEndNotificator(const Game& game, ActorId parent);
/// The buzzer, the music of the break, and the banner, which stays open.
void showEndOfQuarter();
void playPeriodEndAudio();

/// Queues the rise of a screen from below, which pushes the period's banner out at the top.
void pullupScreen(ActorId root);

}  // namespace marrowick
