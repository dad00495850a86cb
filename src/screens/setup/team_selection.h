// The third step of a new campaign: which of the region's teams take part, and which of them humans
// play. In the team editor the same screen lists the teams to be edited.

#pragma once

#include "engine/input/key_action.h"
#include "screens/setup/teams_view.h"
#include "widgets/screen.h"

namespace marrowick {

void createTeamSelectionScreen(std::string_view region, TeamLimits limits);
void showTeamSelectionScreen(Entrance entrance, bool isKeyboard);

/// Of the team whose box is `actor`. In the team editor it can be changed there.
void showTeamDeckOnTeamSelectionScreen(ActorId actor);
void addNewTeam(bool isKeyboard);

/// From out to computer, to human, and out again.
void onButtonSelectTeam(const PointerEvent& click);
void onButtonSelectedTeams(const PointerEvent& click);
void onButtonBackFromTeamSelection(const PointerEvent& click);
void onMouseInTeamScreenOption(const PointerEvent& hover);
void onMouseWheelTeamSelectionScreen(const PointerEvent& wheel);
void onKeyDownTeamSelection(KeyAction action);

}  // namespace marrowick
