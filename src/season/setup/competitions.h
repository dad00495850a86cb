// The four kinds of competition, as each region plays them or as the player composes one. Every
// competition ends in playoffs, and some begin with a league.

#pragma once

#include <optional>
#include <string_view>

#include "core/scripting/convert.h"
#include "season/schedule/fixture.h"

namespace marrowick {

enum class CompetitionKind { tournament = 1, playoffs = 2, season = 3, fullSeason = 4 };

inline constexpr std::array allCompetitionKinds{CompetitionKind::tournament,
                                                CompetitionKind::playoffs, CompetitionKind::season,
                                                CompetitionKind::fullSeason};

/// How often each team meets every other before the playoffs.
enum class LeagueStage { none = 0, once = 1, twice = 2 };

inline constexpr Index semiFinalRound = 2;
inline constexpr Index finalRound = 3;
inline constexpr int winsInBestOfSeven = 4;

/// The wins that decide a series in the first round, the quarter-finals, the semi-finals and the
/// finals. Only the rounds before the first one played are 0. The host of each game and the name
/// of the series follow from it, so a script cannot write more than a best of seven.
using Rounds = std::array<InRange<0, winsInBestOfSeven>, finalRound + 1>;

/// 8 in the first round, down to 1 in the finals.
constexpr std::size_t seriesInRound(Index round) {
  return std::size_t{1} << (finalRound - round);
}

struct Competition {
  CompetitionKind index = CompetitionKind::tournament;
  std::string title;
  std::string pic;
  LeagueStage season = LeagueStage::none;
  Rounds rounds{};
  int len = 10;   ///< Of a quarter, in minutes.
  int teams = 0;  ///< The exact number, or the least when there is a `teamsMax`; 0 for any.
  std::optional<int> teamsMax;
  int pts = 0;                        ///< A point limit, which no competition has.
  std::optional<std::string> locked;  ///< What the player must do to open it.

  /// The bracket: every series so far, round after round. Two neighbours feed one later series.
  std::vector<SeriesPtr> results;

  bool hasLeague() const { return season != LeagueStage::none; }
  bool isFullSeason() const { return season == LeagueStage::twice; }
  /// Whether some round takes more than one game.
  bool hasSeries() const;
  int roundsPlayed() const;
  Index firstRound() const;
  int playoffSpots() const { return 1 << roundsPlayed(); }
};

struct TeamLimits {
  int min = 0;
  int max = 0;

  /// A league of more than three cannot be scheduled for an odd number of teams.
  static constexpr bool isOdd(int teams) { return teams > 3 && teams % 2 != 0; }
  bool allow(int teams) const { return teams >= min && teams <= max && !isOdd(teams); }
};

/// One of each kind, in order, sized by the region's teams and locked by the achievements.
std::vector<Competition> createCompetitions(std::string_view region);

/// For one of those.
TeamLimits getTeamLimits(const Competition& competition);

struct CustomCompetition {
  Competition competition;
  TeamLimits limits;
};

/// Every round after a played one is played, and so are the finals: as one game, unless chosen.
CustomCompetition createCustomCompetition(LeagueStage league, Rounds rounds);

/// The index is a `CompetitionKind`'s; there is no name for any other.
std::optional<std::string> getCompetitionName(int index);
std::string getRoundName(Index round);

/// The highest level at which that kind has been won; 0 when it never has.
int findHighestCompetitionAchievement(CompetitionKind kind);

void describe(Enumerators<CompetitionKind>& kinds);
void describe(Enumerators<LeagueStage>& stages);
void describe(Fields<Competition>& fields);
void describe(Fields<TeamLimits>& fields);

}  // namespace marrowick
