// The achievements as the trophy room shows them: titles as trophies on a shelf, the rest as framed
// pictures above it.

#pragma once

#include <string>
#include <vector>

#include "engine/input/event_handlers.h"

namespace marrowick {

/// What has not been won yet is all but invisible.
inline constexpr Color silhouette{0, 0, 0, 15};

/// The focus leaves the shelf downwards to these.
struct RoomButtons {
  ActorId left;
  ActorId right;
};

/// A picture centred on a place that is measured from the top left of the screen.
ActorId createRoomPicture(ActorId panel, std::string_view image, Point fromTopLeft);

void createAchievementIcons(ActorId panel, RoomButtons buttons);

/// `pic` is a picture that moves with the icon, or none. `onClick` serves the pointer interface.
void setupAchievementIcon(ActorId id, std::string_view key, ActorId pic, EventHandler onClick = {});

void describe(Fields<RoomButtons>& fields);

}  // namespace marrowick
