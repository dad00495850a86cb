// A card as every screen draws it. The actor's origin is the card's centre, and the card remembers
// the actors that later changes need.

#pragma once

#include <string>

#include "core/geometry.h"
#include "core/ids.h"

namespace marrowick {

struct Card;

inline constexpr Size cardSize{310, 453};
/// How far a card rises under the pointer, in the viewer and on the reward screen.
inline constexpr double hoverLift = 10;

/// Answers the card's `actorID`. With `allowEvents` it is a card on the match's table: it gets the
/// match's handlers, and its cost appears when the timeline gets there. Any other screen hooks its
/// own handlers on `okvirID`.
ActorId createCardActor(ActorId parent, Card& card, bool allowEvents);

void createCardGlow(ActorId glow, bool hexCorners);

/// Has the art of a hovered card breathe, or stops it.
void activateCardIdleAnimation(const Card* card, bool active);

/// Queues three pieces of the card coming apart. The caller hides the card itself just before.
void tearCard(ActorId actorID, Point topLeftCorner);

/// The corner that `tearCard` wants for a card that stands at `centre`.
constexpr Point cardCorner(Point centre) {
  return {centre.x - cardSize.w / 2, centre.y - cardSize.h / 2};
}

}  // namespace marrowick
