// Top Players: every player of the campaign, ranked in one statistic at a time, and how near the
// human teams are to the halftime bonus.

#pragma once

#include "engine/input/event_handlers.h"
#include "screens/season/season_view.h"

namespace marrowick {

void createSeasonStats(ActorId scrollPanel, SeasonTab& tab);
void addStatButtons(SeasonTab& tab);
/// The table of the season's `trackedStatTab`.
void createStatPanel(SeasonTab& tab);

/// Focuses and presses the button beside the tracked category's, if there is one.
void stepTrackedStat(int direction);

void onButtonStats(const PointerEvent& click);
void onButtonSortStats(const PointerEvent& click);
void onMouseInStatsPlayer(const PointerEvent& hover);

}  // namespace marrowick
