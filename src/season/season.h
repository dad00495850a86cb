// One campaign: where it is played, which competition at which level, the teams that take part,
// and the schedule. The set-up screens fill it in, every game advances it, and it is saved whole.
//
// A team's place in `teams` is its identity: games, series and rankings name it by that index, so
// the list is never reordered. Of two computer teams, the earlier is the stronger.

#pragma once

#include "rules/match/game.h"
#include "rules/match/team.h"
#include "season/schedule/fixture.h"
#include "season/setup/competitions.h"
#include "season/setup/levels.h"
#include "season/setup/regions.h"
#include "season/teams/stat_categories.h"

namespace marrowick {

struct Season {
  Region region;
  Competition competition;
  Level level;
  std::vector<TeamPtr> teams;

  /// All of the league's, and then one for each day of the playoffs, as it comes up.
  std::vector<Fixture> fixtures;
  Index currentFixture;
  /// Of the playoffs. During the league, the first that will be played.
  Index currentRound = finalRound;
  /// The game last chosen with "Play". It is not saved.
  Nullable<Matchup> currentMatch;

  int cardsPlayed = 0;  ///< By a human's own hand: auto play does not count.
  Stat trackedStatTab = Stat::pts;
  Extras extras;

  /// Throws a `ScriptError` when a script has left no such team or fixture.
  Team& team(Index index) const;
  Fixture& fixture(Index index) const;
  bool isHuman(Index index) const { return team(index).isHuman(); }
  bool hasHuman(const Matchup& game) const { return isHuman(game.home) || isHuman(game.away); }

  /// The wins that decide a series of the current round: 0 to 4. Throws a `ScriptError` when a
  /// script has left the round or its wins beyond those.
  int winsNeeded() const;
};

Season& season();

/// Lets a match follow changes to the campaign's level while it is played.
class SeasonLevel final : public CampaignLevel {
 public:
  int shotClock() const override { return season().level.shotClock; }
};

/// What `season()` holds until a campaign is set up or loaded. The developer tools build on it.
Season createTestSeason();

/// Whether the competition has no league and is played in series, not only in single games.
bool isPlayoff();

int getNumberOfPlayoffSpots();

/// The team at an index that a script may have given: one beyond the teams is refused in the name
/// of the operation.
const TeamPtr& seasonTeamFor(std::string_view operation, Index index);

/// The check of a field that names a team by its place in the season's list, as a script writes
/// it.
void requireSeasonTeam(const Value& value);

/// Every human team, still in the competition or not.
std::vector<Index> getHumanTeams();

void describe(Fields<Season>& fields);

}  // namespace marrowick
