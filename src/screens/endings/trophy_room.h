// Every achievement, won or not. The room keeps no state: it is built anew at each visit.

#pragma once

#include "screens/endings/achievement_icons.h"

namespace marrowick {

void createRoomScreen(bool isKeyboard, bool afterVictory);

void createRoomScreenLayers(ActorId panel);
RoomButtons createRoomScreenButtons(ActorId panel, bool isKeyboard, bool afterVictory);
void createRoomScreenShelf(ActorId panel);

}  // namespace marrowick
