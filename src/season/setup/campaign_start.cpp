/*
 * Fills in the shared season step by step: region, teams with their schedule, then level. Each
 * step writes straight into season() and reads what earlier steps left there, so the region and
 * the competition must be set before the teams are taken. The chosen teams reach the settings at
 * the last step, under a key made from region and competition, and can be read back from there for
 * a later set-up.
 */
#include "season/setup/campaign_start.h"

#include "core/scripting/moddable.h"
#include "engine/storage/storage.h"
#include "season/schedule/league.h"
#include "season/schedule/playoffs.h"
#include "season/schedule/shot_clock.h"
#include "season/teams/decks.h"

namespace marrowick {
namespace {

constexpr std::string_view selectionsKey = "teamSelection";
constexpr std::string_view teamsKey = "teams";

void rememberSelectedTeams() {
  storageSettings([] {
    pushStorageKey(selectionsKey);
    pushStorageKey(getTeamSelectionKey());
    rkStoreObject(teamsKey);
    for (const TeamPtr& team : season().teams) {
      rkStoreString(team->name, std::to_string(static_cast<int>(team->selected)));
    }
    rkStorageSaveSettings();
  });
}

}  // namespace

void chooseRegion(const Region& region) {
  season().region = region;
  season().cardsPlayed = 0;
}

void startCampaign(const std::vector<TeamPtr>& candidates) {
  Season& campaign = season();
  campaign.teams = candidates;
  // Teams left out go before anything is drawn up, since fixtures name teams by their place in
  // this list.
  std::erase_if(campaign.teams,
                [](const TeamPtr& team) { return team->selected == TeamControl::none; });
  prepareTeamStats();

  campaign.fixtures.clear();
  campaign.currentFixture = 0;
  campaign.currentRound = campaign.competition.firstRound();
  campaign.currentMatch = nullptr;
  // A league's fixtures are made before the seeding, a cup's after it.
  if (campaign.competition.hasLeague()) createFixuresSeason();
  seedTeams();
  if (!campaign.competition.hasLeague()) createFixturesCup();
}

void chooseLevel(const Level& level) {
  season().level = level;
  // Replaces shotClock alone, so initialShotClock keeps the value for the finals.
  season().level.shotClock = getShotclockStart(level.shotClock, level.index);
  rememberSelectedTeams();
}

void prepareTeamStats() {
  MODDABLE(prepareTeamStats);
  for (Index index; index < season().teams.size(); ++index) {
    const TeamPtr team = season().teams[index];
    team->wins = team->losses = team->pts = team->pta = team->streak = 0;
    team->last10.clear();
    team->stats = createTeamStats();
    createDeck(*team);
  }
}

std::string getTeamSelectionKey() {
  return season().region.id + std::to_string(static_cast<int>(season().competition.index));
}

TeamSelection loadPreviouslySelectedTeams(std::string_view key) {
  MODDABLE(loadPreviouslySelectedTeams, key);
  TeamSelection selection;
  storageSettings([&] {
    if (!rkStoredObjectPush(selectionsKey) || !rkStoredObjectPush(key)) return;
    // The stored control is ignored, so a team saved as human comes back as a computer team.
    for (const auto& [name, control] : storageLoadPairs(teamsKey)) {
      selection[name] = TeamControl::computer;
    }
  });
  return selection;
}

}  // namespace marrowick
