// Auto play: the computer plays the human's turns, round after round, until the period ends or any
// click or key asks it to stop. A round that has been queued always plays out.

#pragma once

#include <optional>

#include "core/ids.h"

namespace marrowick {

void createAutoPlayButton(ActorId layer);
/// Sets the button's `stop`, and redraws it.
void updateAutoPlayButton(std::optional<bool> stop);
/// Has the button go back to idle when the timeline gets there.
void queueAutoPlayIdle();

/// Running or stopping.
bool isAutoPlayActive();

void onClickLeftButtonAutoPlay();
/// Plays one round, and queues the next.
void autoPlayLoop();
/// Asks a running auto play to stop, and answers whether there was one.
bool checkStopAutoPlay();

}  // namespace marrowick
