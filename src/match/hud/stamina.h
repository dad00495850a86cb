// The heart that holds the stamina of the side to play, and the small ones that fly into it.

#pragma once

#include "engine/input/event_handlers.h"
#include "rules/match/game.h"

namespace marrowick {

inline constexpr Point staminaIconPlace{-840, 420};

/// Answers the heart's holder.
ActorId createStaminaIcon(const Game& game, ActorId parent);
void setStaminaTextIcon(ActorId label, int value);

/// A heart with the `amount` gained flies from the card. With `onMain` the main sequence waits for
/// it and then shows `stamina`; otherwise it flies alongside.
void createHeartsAnimation(int amount, int stamina, ActorId cardActor, bool onMain);

void onMouseInStaminaIcon(const PointerEvent& event);

}  // namespace marrowick
