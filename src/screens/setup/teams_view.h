// What the team selection remembers, and the bands above and below its grid.

#pragma once

#include "engine/screens.h"
#include "screens/setup/team_grid.h"
#include "season/setup/competitions.h"

namespace marrowick {

struct TeamsView : ScreenView {
  TeamLimits limits;  ///< Both 0 in the team editor.
  std::vector<TeamChoicePtr> teams;
  ActorId panel;    ///< The grid's layer, which scrolls.
  double maxY = 0;  ///< Where the grid ends on the screen, before any scrolling.

  ActorId playButtonHolder;
  ActorId playButtonID;
  ActorId icon1;
  ActorId teamsNote;
  ActorId icon2;
  ActorId actorNote;
};

TeamsView& teamsView();

/// The title and the legend. Answers the "<" button.
ActorId createTeamsHeader(const TeamsView& view, EventHandler onBack);
/// The notes, and "Play" or the editor's "Add team".
void createTeamsFooter(TeamsView& view, EventHandler onPlay);

/// Says whether so many computer and human teams can play, and shows "Play" if they can.
void updateTeamSelectionIcons(const TeamsView& view, int cpu, int player);

void describe(Fields<TeamsView>& fields);

}  // namespace marrowick
