/*
 * Builds competitions from a kind and a region, and works out how many teams each may have.
 * createCompetition takes the standard settings of the kind and then applies the region's
 * exceptions; createCompetitions does so for each kind and adds the lock from the player's
 * achievements. A custom game goes the other way: its league and rounds decide the kind, whose
 * standard rounds then give way to the chosen ones. The playoff spots follow from the rounds
 * played.
 */
#include "season/setup/competitions.h"

#include <fmt/core.h>

#include "core/scripting/moddable.h"
#include "core/translate.h"
#include "rules/match/game.h"
#include "season/progress/achievements.h"
#include "season/setup/regions.h"
#include "season/teams/teams_file.h"

namespace marrowick {
namespace {

using Kind = CompetitionKind;

// Both ends count: ranks from seasonRank up to and including upToRank.
int countTeams(std::string_view region, int upToRank) {
  return static_cast<int>(std::ranges::count_if(allTeams(), [&](const TeamPtr& team) {
    return team->region == region && team->rank >= seasonRank && team->rank <= upToRank;
  }));
}

/// The leagues have as many teams as the region has of their rank, and so any number in a custom
/// game.
Competition createStandard(Kind kind, std::string_view region) {
  constexpr int cupTeams = 16;
  constexpr int spareFullSeasonPlaces = 4;
  switch (kind) {
    // Four rounds need 1 << 4 = 16 teams, so cupTeams and the number of rounds played here must
    // change together.
    case Kind::tournament: return {.pic = "ui/cup-star", .rounds = {1, 1, 1, 1}, .teams = cupTeams};
    case Kind::playoffs: return {.pic = "ui/cup-bball", .rounds = {3, 3, 3, 4}, .teams = cupTeams};
    case Kind::season:
      return {.pic = "ui/cup",
              .season = LeagueStage::once,
              .rounds = {0, 0, 1, 1},
              .teams = countTeams(region, seasonRank)};
    case Kind::fullSeason: break;
  }
  const int teams = countTeams(region, fullSeasonRank);
  return {.pic = "ui/cup-full",
          .season = LeagueStage::twice,
          .rounds = {0, 0, 3, 1},
          .teams = teams,
          .teamsMax = teams + spareFullSeasonPlaces};
}

// Reads competition.index, so the kind must be set before the call. What it writes replaces the
// standard values: in NA a full season's most is 30, not the region's count plus the spare places.
void adaptToRegion(Competition& competition, std::string_view region) {
  if (region == "NA") {
    competition.len = 12;
    if (competition.index == Kind::playoffs) competition.rounds = {3, 4, 4, 4};
  }
  if (competition.index != Kind::fullSeason) return;
  if (region == "NA") {
    competition.rounds = {4, 4, 4, 4};
    competition.teamsMax = 30;
  }
  if (region == "EU") competition.rounds = {0, 3, 1, 1};
  if (region == "AS") competition.rounds = {0, 2, 2, 1};
  // The count for a custom game is 0, which would leave a most of 0 + 4 = 4; clearing it leaves
  // the number open.
  if (region == allRegionsID) competition.teamsMax.reset();
}

// A tournament meets none of these conditions, so there is a kind open to a new player.
std::optional<std::string> findLock(Kind kind) {
  constexpr int starterLevel = 3;
  if (kind == Kind::playoffs &&
      !hasAchievement(getAchievementKey(Kind::tournament, starterLevel))) {
    return tr("Win a Tournament on Starter difficulty to unlock",
              "to unlock some option in the game");
  }
  if (kind == Kind::season && !hasAchievement("win")) {
    return tr("Win a Match to unlock", "to unlock some option in the game");
  }
  if (kind == Kind::fullSeason && !hasAchievement(getAchievementKey(Kind::season, highestLevel))) {
    return tr("Win a Season on highest difficulty to unlock", "to unlock some option in the game");
  }
  return std::nullopt;
}

Competition createCompetition(Kind kind, std::string_view region) {
  Competition competition = createStandard(kind, region);
  competition.index = kind;
  competition.title = getCompetitionName(static_cast<int>(kind)).value_or("");
  adaptToRegion(competition, region);
  return competition;
}

/// The menu of a custom game holds what a script may have written there, and C++ passes it as it
/// is.
void requireCustomSettings(LeagueStage league, const Rounds& rounds) {
  if (league != LeagueStage::none && league != LeagueStage::once && league != LeagueStage::twice) {
    throw ScriptError(
        fmt::format("{} is no league stage, which runs from 0 to 2", static_cast<int>(league)));
  }
  for (const int wins : rounds) {
    if (wins < 0 || wins > winsInBestOfSeven) {
      throw ScriptError(fmt::format("a round of a custom game takes from 0 to {} wins, not {}",
                                    winsInBestOfSeven, wins));
    }
  }
}

// The league decides first, and with one the length of the series changes nothing. Without one, a
// single round of more than one win makes playoffs: {0, 0, 1, 3} is playoffs, {0, 0, 1, 1} a
// tournament.
Kind getCustomKind(const Competition& wanted) {
  if (wanted.isFullSeason()) return Kind::fullSeason;
  if (wanted.hasLeague()) return Kind::season;
  return wanted.hasSeries() ? Kind::playoffs : Kind::tournament;
}

}  // namespace

bool Competition::hasSeries() const {
  return std::ranges::any_of(rounds, [](int wins) { return wins > 1; });
}

int Competition::roundsPlayed() const {
  return static_cast<int>(std::ranges::count_if(rounds, [](int wins) { return wins > 0; }));
}

// Stops at the finals even when their wins are 0, so the result is a valid place in rounds: {0, 0,
// 0, 0} gives 3.
Index Competition::firstRound() const {
  Index round;
  while (round < finalRound && rounds[round] <= 0) ++round;
  return round;
}

std::vector<Competition> createCompetitions(std::string_view region) {
  MODDABLE(createCompetitions, region);
  std::vector<Competition> competitions;
  for (const Kind kind : allCompetitionKinds) {
    competitions.push_back(createCompetition(kind, region));
    competitions.back().locked = findLock(kind);
  }
  return competitions;
}

TeamLimits getTeamLimits(const Competition& competition) {
  constexpr TeamLimits freeChoice{.min = 6, .max = 48};
  // Zero stands for any number, but the bracket must still be filled: four rounds raise the least
  // from 6 to 16.
  if (competition.teams == 0) {
    return {std::max(freeChoice.min, competition.playoffSpots()), freeChoice.max};
  }
  return {competition.teams, competition.teamsMax.value_or(competition.teams)};
}

CustomCompetition createCustomCompetition(LeagueStage league, Rounds rounds) {
  requireCustomSettings(league, rounds);
  constexpr TeamLimits anyLeague{.min = 3, .max = 40};
  // Keeps the rounds as chosen, while the loop fills the gaps in the parameter: {0, 3, 0, 0}
  // becomes {0, 3, 1, 1}, and all zeros become {0, 0, 0, 1}, a final alone.
  const Competition wanted{.season = league, .rounds = rounds};
  for (Index round = wanted.firstRound(); round <= finalRound; ++round) {
    rounds[round] = std::max<int>(rounds[round], 1);
  }

  Competition competition = createCompetition(getCustomKind(wanted), allRegionsID);
  // Must come before the spots are counted, since playoffSpots reads the rounds stored here.
  competition.rounds = rounds;
  const int spots = competition.playoffSpots();
  // Without a league every team starts in the bracket, so the number is exact: {0, 3, 1, 1} takes
  // 8 teams. After a league the same rounds allow 8 to 40.
  if (!competition.hasLeague()) return {competition, {spots, spots}};
  return {competition, {std::max(anyLeague.min, spots), anyLeague.max}};
}

std::optional<std::string> getCompetitionName(int index) {
  MODDABLE(getCompetitionName, index);
  // An enum class can hold any int, so an unknown index matches no case and ends at the absent
  // name.
  switch (static_cast<Kind>(index)) {
    case Kind::tournament: return tr("Tournament", "competition type");
    case Kind::playoffs: return tr("Playoffs", "competition type");
    case Kind::season: return tr("Season", "competition type");
    case Kind::fullSeason: return tr("Full Season", "competition type");
  }
  return std::nullopt;
}

std::string getRoundName(Index round) {
  MODDABLE(getRoundName, round);
  // The ordinal is one above the index, so the first round, at index 0, is case 1.
  switch (round.ordinal()) {
    case 1: return tr("First Round");
    case 2: return tr("Quarter-finals");
    case 3: return tr("Semi-finals");
    default: return tr("Finals");
  }
}

int findHighestCompetitionAchievement(CompetitionKind kind) {
  MODDABLE(findHighestCompetitionAchievement, kind);
  // Searches from the top, so a win at level 4 counts even when level 3 was never won. At 0 the
  // loop ends before it asks for an achievement.
  int level = highestLevel;
  while (level > 0 && !hasAchievement(getAchievementKey(kind, level))) --level;
  return level;
}

void describe(Enumerators<CompetitionKind>& kinds) {
  kinds.add("tournament", Kind::tournament);
  kinds.add("playoffs", Kind::playoffs);
  kinds.add("season", Kind::season);
  kinds.add("fullSeason", Kind::fullSeason);
}

void describe(Enumerators<LeagueStage>& stages) {
  stages.add("none", LeagueStage::none);
  stages.add("once", LeagueStage::once);
  stages.add("twice", LeagueStage::twice);
}

void describe(Fields<Competition>& fields) {
  fields.add("index", &Competition::index);
  fields.add("title", &Competition::title);
  fields.add("pic", &Competition::pic);
  fields.add("season", &Competition::season);
  fields.add("rounds", &Competition::rounds);
  fields.add("len", &Competition::len, Range{1, longestQuarterMinutes});
  fields.add("teams", &Competition::teams);
  fields.add("teamsMax", &Competition::teamsMax);
  fields.add("pts", &Competition::pts);
  // Not saved, since findLock derives it from the achievements whenever createCompetitions runs.
  fields.add("locked", &Competition::locked, Saved::no);
  fields.add("results", &Competition::results);
}

void describe(Fields<TeamLimits>& fields) {
  fields.spread();
  fields.add("min", &TeamLimits::min);
  fields.add("max", &TeamLimits::max);
}

}  // namespace marrowick
