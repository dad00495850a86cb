// The play in progress, as the cards that react to it see and change it.

#pragma once

#include <map>

#include "rules/cards/hooks.h"

namespace marrowick {

struct PointsEntry {
  Nullable<Participant> actorReason;
  Nullable<Card> cardReason;
  Nullable<Card> cardPerformingChange;
  Nullable<Participant> unit;  ///< Who gets the points.
  int amount = 0;
};

/// From a played card to the stacked card that was used up for it.
using Claims = std::map<CardPtr, CardPtr>;

struct ActionInfo {
  Nullable<Card> playedCard;  ///< Null once the play is over.
  bool prevent = false;       ///< Refuses the play.
  bool instant = false;       ///< It takes nothing off either clock.
  Pile cards;                 ///< The row of activated cards, from right to left.
  std::vector<PointsEntry> points;
  Claims passes;
  Claims freeAssist;
  bool addedAndOne = false;
  bool addedFreeThrows = false;
  Nullable<Pile> destination;  ///< Of the played card. See `upgradeDestination`.
  CardPosition destinationPosition = CardPosition::atEnd;
  ActorId ballID;

  int totalPoints() const;
};

ActionInfo createActionInfo();

void describe(Fields<PointsEntry>& fields);
void describe(Fields<ActionInfo>& fields);

}  // namespace marrowick
