#pragma once

#include "season_support/campaign_world.h"
#include "season_support/headless_campaign.h"
#include "support/core_fixture.h"

namespace marrowick {

class SeasonFixture : public CoreFixture {
 protected:
  /// Makes every write of that file fail.
  void block(std::string_view fileName) const;
  bool wasLogged(std::string_view part);

  CampaignWorld world;
};

// Cards are named by their ids, separated by spaces.
Pile makeDeck(std::string_view cardIDs);

/// "5-1 2-6": the games, with the teams counted from 1 and the home team first.
std::string pairingsOf(const Fixture& fixture);

/// Decides every game of the current fixture without playing it, and moves on.
CampaignProgress decideFixture(const std::function<bool(const Matchup&)>& homeWins);
bool humanWins(const Matchup& game);
bool humanLoses(const Matchup& game);

/// The keys of the achievements that are won, in order.
std::string wonAchievements();

/// All that a file holds of the season, as a text.
std::string dumpSeason();

}  // namespace marrowick
