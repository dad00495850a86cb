// Setting up a campaign, step by step as the player does it:
//
//   chooseRegion(region);
//   season().competition = createCompetitions(region.id)[choice];
//   startCampaign(teams);  // from `getEligibleTeams`, with `selected` set
//   chooseLevel(createLevels()[choice]);

#pragma once

#include <map>

#include "season/season.h"

namespace marrowick {

void chooseRegion(const Region& region);

/// Takes those of `candidates` that are selected, and draws up their schedule. It may be repeated
/// until a level is chosen.
void startCampaign(const std::vector<TeamPtr>& candidates);

/// Also has the settings remember which teams take part.
void chooseLevel(const Level& level);

/// Clears every team's results and statistics, and builds its starting deck.
void prepareTeamStats();

/// By the teams' names.
using TeamSelection = std::map<std::string, TeamControl>;

/// What the selection for the season's region and competition is remembered under: "NA1".
std::string getTeamSelectionKey();

/// The teams that last took part, all as computer teams.
TeamSelection loadPreviouslySelectedTeams(std::string_view key);

}  // namespace marrowick
