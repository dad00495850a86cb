// The playoffs as a mirrored tree: the rounds run from both sides inwards, to the finals. During a
// league it shows the pairings as they would be if the playoffs began now.

#pragma once

#include "engine/input/event_handlers.h"
#include "screens/season/season_view.h"

namespace marrowick {

/// Which way the line from a series to the next round goes.
enum class Connector { rising, falling, none };

/// Two boxes that face each other. A series that does not exist yet leaves its box empty.
struct MirroredEntries {
  Index leftSeries;
  Index rightSeries;
  Index leftEntry;
  Index rightEntry;
};

void createSeasonBracket(ActorId scrollPanel, SeasonTab& tab);

void createTeamsPlayoff(ActorId parent, Index round, Connector connector, double y,
                        MirroredEntries entries);
void createBracketBranch(ActorId parent, Point at, bool flipX, bool flipY, Index round);
/// `at` is the middle of the box's top edge.
void createTeamBoxPlayoff(ActorId parent, Point at, const SeriesEntry* entry, bool withScore);

void onButtonBracket(const PointerEvent& click);

void describe(Enumerators<Connector>& connectors);
void describe(Fields<MirroredEntries>& fields);

}  // namespace marrowick
