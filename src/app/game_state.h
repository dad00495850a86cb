#pragma once

#include "core/installed.h"
#include "engine/scene/scaling.h"

namespace marrowick {

/// Owns the long-lived state of the rules, the season and the screens. The platform and the engine
/// are there when it is built, and start-up fills it afterwards.
struct GameState {
  Installed<EdgeAnchors> edgeAnchors;
};

}  // namespace marrowick
