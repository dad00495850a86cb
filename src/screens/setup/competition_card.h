// A competition as a tall card: its trophy, its settings, and "Play" or what would unlock it.

#pragma once

#include "engine/input/event_handlers.h"
#include "season/setup/competitions.h"

namespace marrowick {

inline constexpr Size competitionCardSize{400, 900};

/// Answers its "Play" button, or none while it is locked. `at` is the middle of the top edge.
ActorId createCompetitionCard(ActorId parent, Point at, const Competition& competition,
                              EventHandler onPlay);

}  // namespace marrowick
