// Seeded matches that the computer plays against itself, and a seeded campaign that is saved and
// loaded between its games: what they came to, one line for each match and each game of the
// campaign, as `tests/season/outcome_digest.txt` keeps it.

#pragma once

#include <limits>
#include <string>
#include <vector>

#include "season_support/campaign_world.h"
#include "support/core_fixture.h"

namespace marrowick {

struct SeededGames {
  /// Seed 219 is the first to need overtime. Every fifth has two humans, both on auto play.
  std::vector<int> matches{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 219};
  /// The first games of the campaign; it goes on to its end, and a line of that, unless it has
  /// more.
  int campaignGames = std::numeric_limits<int>::max();
};

/// Plays them in `world`, whose campaign it replaces, and reads what they logged from `log`.
std::string playSeededGames(CampaignWorld& world, RecordedLog& log, const SeededGames& games = {});

}  // namespace marrowick
