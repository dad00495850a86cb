// The key caps and controller glyphs that label a shortcut. Only those of the input type in use are
// shown, and in the touch interface none.

#pragma once

#include "core/geometry.h"
#include "core/ids.h"
#include "engine/input/controller_database.h"
#include "engine/input/key_action.h"

namespace marrowick {

struct KeyIcons {
  ActorId holder;  ///< Its origin is the top left corner of the first cap.
  Size size;       ///< Of the row of caps.
  ActorId keyboard;
};

KeyIcons createKeyIcons(ActorId parent, KeyAction key);

/// The picture of a controller action, such as "A".
std::string controllerGlyph(IconStyle style, std::string_view action);

void describe(Fields<KeyIcons>& fields);

}  // namespace marrowick
