#pragma once

#include "core/installed.h"
#include "engine/engine.h"
#include "engine/services/platform_achievements.h"
#include "engine/storage/storage.h"
#include "engine/storage/text_files.h"
#include "rules/cards/cards.h"
#include "rules/match/game.h"
#include "season/progress/achievements.h"
#include "season/rewards/events.h"
#include "season/season.h"
#include "season/teams/teams_file.h"
#include "support/temporary_directory.h"

namespace marrowick {

/// All that a campaign needs beside a log and a generator, as a first start leaves it: the game's
/// own catalogue and teams, and an empty user's directory.
struct CampaignWorld {
  CampaignWorld();

  TemporaryDirectory userDirectory;
  Installed<Files> files;
  Installed<Storage> storage{*files};
  Installed<PlatformAchievements> platform{*files};
  Installed<Engine> settings;
  Installed<Cards> catalogue;
  Installed<CurrentGame> match;
  Installed<Achievements> honours;
  Installed<RewardEvents> events{createRewardEvents()};
  Installed<Teams> teams;
  Installed<Season> campaign{createTestSeason()};
};

/// The ids of the cards, separated by spaces.
std::string idsOf(const Pile& pile);

}  // namespace marrowick
