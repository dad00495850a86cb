// Every achievement, won or not. The room keeps no state: it is built anew at each visit.

#pragma once

#include "core/scripting/described.h"
#include "screens/endings/achievement_icons.h"

namespace marrowick {

/// Scripts see whether the room follows a victory, which offers the store.
enum class RoomVisit { fromMenu, afterVictory };

void createRoomScreen(bool isKeyboard, RoomVisit visit);

void createRoomScreenLayers(ActorId panel);
RoomButtons createRoomScreenButtons(ActorId panel, bool isKeyboard, RoomVisit visit);
void createRoomScreenShelf(ActorId panel);

void describe(Enumerators<RoomVisit>& visits);

}  // namespace marrowick
