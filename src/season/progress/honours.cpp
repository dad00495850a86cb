/*
 * Works out from the campaign which achievements have been earned, and passes their keys to
 * achieve, which records them. checkSeasonAchievements judges rankings and results,
 * checkSweepAchievement a single series, and winAchieved the final. Trophies for a title also get
 * a save file of their own. Repeating a check does little, since a win is announced only the first
 * time and a readable trophy file is not replaced.
 */
#include "season/progress/honours.h"

#include "core/log.h"
#include "core/scripting/moddable.h"
#include "engine/engine.h"
#include "engine/storage/storage.h"
#include "rules/match/game.h"
#include "season/progress/achievements.h"
#include "season/progress/saves.h"
#include "season/teams/standings.h"

namespace marrowick {
namespace {

bool isHighestLevel() {
  return season().level.index == highestLevel;
}

// Equal points are a loss for neither side. Between two human teams any other result counts as a
// loss.
bool isLostByHuman(const MatchupPtr& game) {
  return (game->ptsH < game->ptsA && season().isHuman(game->home)) ||
         (game->ptsA < game->ptsH && season().isHuman(game->away));
}

/// The players of all human teams who share a position count as one.
void checkMvpAchievement() {
  constexpr std::size_t topPlaces = 10;
  std::array<int, playersInTeam> placesHeld{};
  for (const Stat stat : allStats) {
    std::vector<PlayerRanking> top = getPlayerRankings(stat);
    // Takes the smaller size because resize would otherwise pad a short ranking with blank
    // players, who would then be counted.
    top.resize(std::min(top.size(), topPlaces));
    for (const PlayerRanking& player : top) {
      // For a team that is not human the || stops before the increment, so only human players add
      // to the count of their position.
      if (!season().isHuman(player.team) || ++placesHeld[player.ply] < mvpCategories) continue;
      rkLog("Player", player.ply.ordinal(), "is MVP.");
      return achieve("mvp");
    }
  }
}

// The results are keys of the achievement table. A region without a title gives nothing, and
// winAchieved then awards only the competition's own trophy.
std::optional<std::string_view> findRegionalTitle(std::string_view region) {
  if (region == "NT") return "world";
  if (region == "EU") return "europe";
  if (region == "NA" || region == "LA") return "america";
  if (region == "AS") return "asia";
  if (region == "OC") return "ocean";
  if (region == "AF") return "africa";
  return std::nullopt;
}

// Gives each trophy file a name that starts with "win": "win3-6" stays as it is, and "europe"
// becomes "win-europe".
std::string getTrophyKey(std::string_view achievement) {
  return (achievement.starts_with("win") ? "" : "win-") + std::string(achievement);
}

void awardTrophy(std::string_view achievement) {
  achieve(achievement);
  saveIfNotExists(getTrophyKey(achievement));
}

/// The first win at a level, in any competition, unlocks the cards of the next.
void noteUnlockedLevel(int level) {
  const auto isWon = [&](CompetitionKind kind) {
    return hasAchievement(getAchievementKey(kind, level));
  };
  // The win being celebrated must not be recorded yet, or it would be found here and nothing would
  // unlock. The highest level has no next one.
  if (level >= highestLevel || std::ranges::any_of(allCompetitionKinds, isWon)) return;
  // After a win at level 2 this holds 2, counted from 0, and its ordinal is 3.
  const Index next = level;  // Levels are numbered from 1.
  engine().justUnlockedLevel = next;
  rkLog("Unlocked the cards of level", next.ordinal());
}

}  // namespace

void checkSeasonAchievements() {
  MODDABLE(checkSeasonAchievements);
  if (isHighestLevel()) checkCoachAchievement();
  achieveTopPlayer(Stat::assists, "pass");
  achieveTopPlayer(Stat::blocks, "dpoy");
  achieveTopPlayer(Stat::rebounds, "rebound");
  achieveTopPlayer(Stat::steals, "steal");
  achieveTopPlayer(Stat::pts, "shot");
  checkMvpAchievement();
}

// Does not test the level itself; checkSeasonAchievements does that before calling. One lost game
// in any fixture, playoffs included, is enough to refuse it.
void checkCoachAchievement() {
  MODDABLE(checkCoachAchievement);
  const auto hasLoss = [](const Fixture& fixture) {
    return std::ranges::any_of(fixture.games, isLostByHuman);
  };
  if (std::ranges::none_of(season().fixtures, hasLoss)) achieve("coach");
}

void achieveTopPlayer(Stat stat, std::string_view achievement) {
  MODDABLE(achieveTopPlayer, stat, achievement);
  // A season without teams ranks nobody.
  const std::vector<PlayerRanking> ranking = getPlayerRankings(stat);
  if (!ranking.empty() && season().isHuman(ranking.front().team)) achieve(achievement);
}

void checkSweepAchievement(const Series& series) {
  if (!isHighestLevel() || season().competition.index != CompetitionKind::playoffs) return;
  const auto [behind, ahead] = std::minmax(series[0].points, series[1].points);
  // Only 4-0 counts: 3-0 is not finished and 4-1 has a loss. The winner is asked for last, once
  // the series is known to be decided.
  if (ahead == winsInBestOfSeven && behind == 0 && season().isHuman(getMatchupWinner(series))) {
    achieve("sweep");
  }
}

// Expects a decided final. It returns whether a human team won it, and awards nothing otherwise.
bool winAchieved(const Series& finalPair) {
  MODDABLE(winAchieved, finalPair);
  const Season& campaign = season();
  if (!campaign.isHuman(getMatchupWinner(finalPair))) return false;
  if (campaign.cardsPlayed == 0) achieve("gm");
  // Has to come before awardTrophy, which records the very win that this looks for.
  noteUnlockedLevel(campaign.level.index);
  awardTrophy(getAchievementKey(campaign.competition.index, campaign.level.index));
  const std::optional<std::string_view> title = findRegionalTitle(campaign.region.id);
  if (title && isHighestLevel()) awardTrophy(*title);
  return true;
}

void saveIfNotExists(std::string_view key) {
  MODDABLE(saveIfNotExists, key);
  const std::string fileName = std::string(key).append(saveFileExtension);
  // Any error in reading the header counts as no file, so a damaged one is written anew, while a
  // readable one keeps the campaign that first won the trophy.
  if (rnStorageGetHeader(fileName).error != StorageError::none) saveGameToFile(fileName);
}

// Must build the same name as awardTrophy and saveIfNotExists do together, or the trophy's file
// would not be found.
std::string getTrophyFileName(std::string_view achievement) {
  return getTrophyKey(achievement).append(saveFileExtension);
}

}  // namespace marrowick
