#pragma once

#include "platform/graphics/sprite.h"

namespace marrowick {

/// What `sprites` show where `mask` is opaque. They are placed from the mask's top left.
SharedGraphic cutOut(Sprites sprites, SharedGraphic mask);

}  // namespace marrowick
