// The league table, with a red line below the last place that reaches the playoffs.

#pragma once

#include "screens/season/season_view.h"
#include "screens/season/table.h"

namespace marrowick {

void createSeasonStandings(ActorId scrollPanel, SeasonTab& tab);

TableRow getStandingsRow(int place, const Team& team, const StandingsEntry& entry,
                         const Team& leader);

void onButtonStandings(const PointerEvent& click);
bool onClickLeftStandingsTeam(const PointerEvent& click);
void onMouseInStandingsTeam(const PointerEvent& hover);

}  // namespace marrowick
