/*
 * Sums the points of a play and gives scripts named access to the play and its point entries. A
 * new play starts from the defaults in the header, with no cards and no points.
 */
#include "rules/match/action_info.h"

#include "core/scripting/moddable.h"
#include "rules/match/participant.h"

namespace marrowick {

int ActionInfo::totalPoints() const {
  int total = 0;
  // Entries count whoever gets them: 3 for one side and 2 for the other make 5.
  for (const PointsEntry& entry : points) total += entry.amount;
  return total;
}

ActionInfo createActionInfo() {
  MODDABLE(createActionInfo);
  return {};
}

void describe(Fields<PointsEntry>& fields) {
  fields.add("actorReason", &PointsEntry::actorReason);
  fields.add("cardReason", &PointsEntry::cardReason);
  fields.add("cardPerformingChange", &PointsEntry::cardPerformingChange);
  fields.add("unit", &PointsEntry::unit);
  fields.add("amount", &PointsEntry::amount);
}

void describe(Fields<ActionInfo>& fields) {
  fields.add("playedCard", &ActionInfo::playedCard);
  fields.add("prevent", &ActionInfo::prevent);
  fields.add("instant", &ActionInfo::instant);
  fields.add("cards", &ActionInfo::cards);
  fields.add("points", &ActionInfo::points);
  fields.add("passes", &ActionInfo::passes);
  fields.add("freeAssist", &ActionInfo::freeAssist);
  fields.add("addedAndOne", &ActionInfo::addedAndOne);
  fields.add("addedFreeThrows", &ActionInfo::addedFreeThrows);
  // Scripts can read which pile this is but not put another in its place, while the position
  // within it stays theirs to set.
  fields.addReadOnly("destination", &ActionInfo::destination);
  fields.add("destinationPosition", &ActionInfo::destinationPosition);
  fields.add("ballID", &ActionInfo::ballID);
}

}  // namespace marrowick
