// Gets the running game into a match without the walk through its screens, and lays cards on the
// table.

#pragma once

#include <string_view>
#include <vector>

#include "rules/match/game.h"
#include "season/setup/competitions.h"

namespace marrowick {

struct CampaignPlan {
  CompetitionKind kind = CompetitionKind::season;
  int level = 1;
  bool twoHumans = false;  ///< They meet in the first fixture.
  std::optional<int> quarterMinutes;
};

/// In North America, with the first teams of the file.
void stageCampaign(const CampaignPlan& plan = {});

/// The first human game of the current fixture, with no pre-game reward.
void stageNextMatch();

using CardIDs = std::vector<std::string_view>;

/// Discards what the hand or stack holds, and puts new cards there.
void stageCards(Participant& side, Pile& pile, const CardIDs& ids);

void stageStamina(Participant& side, int stamina);

}  // namespace marrowick
