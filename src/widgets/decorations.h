// Things that move for ever behind or in front of a screen's content.

#pragma once

#include "core/ids.h"

namespace marrowick {

/// One falling strip. The first fifty-nine spread over the whole screen, later ones over its
/// middle.
void createConfetti(ActorId parent, int index);

void createSpotlights(ActorId root);

}  // namespace marrowick
