// One fixture as rows of games: the away team, the score or "Play", the home team.

#pragma once

#include "engine/input/event_handlers.h"
#include "rules/match/team.h"
#include "screens/season/season_view.h"

namespace marrowick {

/// The current fixture gets a "Simulate" button when no human game is left in it.
FixturePanel createFixturePanel(ActorId parent, Index fixture);

struct TeamBox {
  ActorId holder;  ///< Its origin is the top left corner.
  ActorId box;
};

TeamBox createTeamBox(ActorId parent, const Team& team, bool isHome);

/// Opens the pre-game rewards. The match starts when the last of them closes.
void onButtonPlayNextGame(const PointerEvent& click);
bool onClickLeftFixtureTeam(const PointerEvent& click);
void onMouseInFixtureTeam(const PointerEvent& hover);

void describe(Fields<TeamBox>& fields);

}  // namespace marrowick
