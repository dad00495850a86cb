/*
 * Decides whether the season in memory is one that play could have reached, and gives the first
 * reason why not. The checks go from the competition and level through teams and bracket to the
 * fixtures and the next game, reading season() and changing nothing. The order matters, because
 * later checks use as indices the rounds, teams and fixture numbers that earlier ones have
 * bounded. A new check belongs after those whose values it uses.
 */
#include "season/progress/consistency.h"

#include <algorithm>
#include <set>

#include "core/lists.h"
#include "rules/match/game.h"
#include "season/schedule/league.h"
#include "season/schedule/playoffs.h"
#include "season/season.h"

namespace marrowick {
namespace {

// Far beyond any campaign, and still far from overflowing in the course of one.
constexpr int largestTotal = 1'000'000'000;

bool isWithin(int value, int low, int high) {
  return value >= low && value <= high;
}

bool areTotals(std::initializer_list<int> values) {
  return std::ranges::all_of(values, [](int value) { return isWithin(value, 0, largestTotal); });
}

// Negative numbers pass too, down to the same distance from zero.
bool isCardNumber(int value) {
  return isWithin(value, -largestCardNumber, largestCardNumber);
}

bool isTeamIndex(Index team) {
  return team < season().teams.size();
}

bool isSoundCard(const CardPtr& card) {
  // An absent optional counts as 0, which is within range, so leaving one out is no fault.
  const std::array numbers{card->cost, card->costThisTurn, card->costToPlay,
                           card->burden.value_or(0),
                           card->state.cornerThreeCostReduction.value_or(0)};
  const auto isSoundParam = [](const auto& entry) { return isCardNumber(entry.second.value); };
  return isWithin(card->position, 1, teamPosition) && std::ranges::all_of(numbers, isCardNumber) &&
         std::ranges::all_of(card->params, isSoundParam);
}

bool areSoundStats(const PlayerStats& stats) {
  return std::ranges::all_of(allStats,
                             [&](Stat stat) { return areTotals({getStatValue(stats, stat)}); });
}

// Totals may not be negative, but the streak may. A team must have some control chosen, and one
// bad card or player statistic fails the whole team.
bool isSoundTeam(const TeamPtr& team) {
  return team->selected != TeamControl::none &&
         areTotals(
             {team->wins, team->losses, team->pts, team->pta, team->shotsCostZero.value_or(0)}) &&
         isWithin(team->streak, -largestTotal, largestTotal) &&
         std::ranges::all_of(team->stats, areSoundStats) &&
         std::ranges::all_of(team->deck, isSoundCard);
}

bool areTeamsSound() {
  const Season& campaign = season();
  // There must be enough teams to fill the playoffs and at least one of them human.
  return length(campaign.teams) >= campaign.competition.playoffSpots() &&
         !getHumanTeams().empty() && std::ranges::all_of(campaign.teams, isSoundTeam) &&
         areTotals({campaign.cardsPlayed});
}

// Stamina and draw must be at least 1, while the shot clock may be 0. A missing initial shot clock
// counts as 0 and passes.
bool isLevelSound() {
  const Level& level = season().level;
  return isWithin(level.index, 1, highestLevel) &&
         isWithin(level.stamina, 1, largestLevelSetting) &&
         isWithin(level.draw, 1, largestLevelSetting) &&
         isWithin(level.shotClock, 0, largestLevelSetting) &&
         isWithin(level.initialShotClock.value_or(0), 0, largestLevelSetting);
}

bool isCompetitionSound() {
  const Competition& competition = season().competition;
  const Index first = competition.firstRound();
  for (Index round; round <= finalRound; ++round) {
    const int wins = competition.rounds[round];
    // Rounds that the competition skips must ask for 0 wins, and the others for 1 up to
    // winsInBestOfSeven. If the first round is at index 1, a 0 at index 0 followed by 4s passes,
    // but a 2 at index 0 fails.
    if (round < first ? wins != 0 : !isWithin(wins, 1, winsInBestOfSeven)) return false;
  }
  return isWithin(competition.len, 1, longestQuarterMinutes) && season().currentRound >= first &&
         season().currentRound <= finalRound;
}

// A round before the current one must be decided. Where 4 wins are needed, 4-2 passes in any round
// up to the current one, 3-2 only in the current round, and 4-4 never, because the side behind may
// have at most 3.
bool isSoundSeries(const Series& series, Index round) {
  const int needed = season().competition.rounds[round];
  const auto [behind, ahead] = std::minmax(series[0].points, series[1].points);
  const int fewestWins = round < season().currentRound ? needed : 0;
  return isTeamIndex(series[0].team) && isTeamIndex(series[1].team) &&
         isWithin(behind, 0, needed - 1) && isWithin(ahead, fewestWins, needed);
}

/// It holds every round up to the current one, and no team twice in any.
bool isBracketSound() {
  const std::vector<SeriesPtr>& bracket = season().competition.results;
  const Index current = season().currentRound;
  // The exact count is what lets the loops below advance `series` without testing for the end.
  // Rounds of 4 and 2 series, with the second one current, need 6 entries.
  if (bracket.size() != countSeriesBefore(current) + seriesInRound(current)) return false;
  auto series = bracket.begin();
  for (Index round = season().competition.firstRound(); round <= current; ++round) {
    std::set<std::size_t> teams;
    for (std::size_t count = seriesInRound(round); count > 0; --count, ++series) {
      if (!isSoundSeries(**series, round)) return false;
      teams.insert({(*series)->front().team, (*series)->back().team});
    }
    // A team that appears twice in the round, or meets itself, makes the set smaller: 4 series
    // must give 8 different teams.
    if (teams.size() != 2 * seriesInRound(round)) return false;
  }
  return true;
}

bool belongsToItsSeries(const Matchup& game) {
  const SeriesPtr series = game.elimination;
  const std::optional<Index> place = indexOf(season().competition.results, series);
  // The bracket has been walked by now and holds no null, so a game without a series finds no
  // place and leaves here, before the pointer is used.
  if (!place) return false;
  // Each pair is sorted first, so home and away may be swapped: team 5 at home to team 2 fits a
  // series of 2 and 5.
  const bool hasItsTeams =
      std::minmax(game.home, game.away) == std::minmax(series->front().team, series->back().team);
  // A game still to be played needs an undecided series of the current round; a played one may
  // belong to any series in the bracket.
  const bool isOpen =
      *place >= countSeriesBefore(season().currentRound) && !isSeriesDecided(*series);
  return hasItsTeams && (game.isPlayed() || isOpen);
}

bool isSoundGame(const Matchup& game, Index fixture) {
  if (!isTeamIndex(game.home) || !isTeamIndex(game.away) || !areTotals({game.ptsH, game.ptsA})) {
    return false;
  }
  const Index current = season().currentFixture;
  // Games before the current fixture must be played and those after it must not be, while the
  // current one may hold both. With index 10 current, index 9 must be finished and index 11
  // untouched.
  if (fixture != current && game.isPlayed() != (fixture < current)) return false;
  // Ordinals count from 1. With 30 league fixtures, index 29 is the last that must have no series,
  // and index 30 the first that needs one.
  return fixture.ordinal() <= getNumberOfSeasonFixtures() ? !game.elimination
                                                          : belongsToItsSeries(game);
}

bool areFixturesSound() {
  const std::vector<Fixture>& fixtures = season().fixtures;
  // This also refuses an empty list, since no index is below a size of 0. hasWayOn relies on it
  // when it looks up the current fixture.
  if (season().currentFixture >= fixtures.size() ||
      length(fixtures) < getNumberOfSeasonFixtures()) {
    return false;
  }
  // Kept across all fixtures, so the same game object cannot be scheduled twice; the set inside
  // the loop starts afresh for each fixture.
  std::set<MatchupPtr> games;
  for (Index index; index < fixtures.size(); ++index) {
    std::set<std::size_t> teams;
    for (const MatchupPtr& game : fixtures[index].games) {
      if (!isSoundGame(*game, index) || !games.insert(game).second) return false;
      teams.insert({game->home, game->away});
    }
    // Three games need six different teams. Emptiness is tested separately because a fixture
    // without games would pass the count as 0 equals 0.
    if (teams.empty() || teams.size() != 2 * fixtures[index].games.size()) return false;
  }
  return true;
}

/// There is a game to play next, unless the campaign has ended, as a trophy's has.
bool hasWayOn() {
  const Season& campaign = season();
  const int scheduled = length(campaign.fixtures);
  const int leagueFixtures = getNumberOfSeasonFixtures();
  // A finished current fixture is accepted only at the end of a campaign: playoff fixtures exist,
  // and either the final is decided or no human team is still active.
  if (campaign.fixtures[campaign.currentFixture].isComplete()) {
    const bool hasChampion = campaign.currentRound == finalRound && isRoundDecided();
    return scheduled > leagueFixtures && (hasChampion || getEliminationInfo().activeHumans.empty());
  }
  // During the league no playoff fixture may exist yet, and the round must still be the first.
  if (isRegularSeason()) {
    return scheduled == leagueFixtures &&
           campaign.currentRound == campaign.competition.firstRound();
  }
  // In the playoffs the current fixture must be the last one scheduled: with index 34 current,
  // exactly 35 exist.
  return scheduled == campaign.currentFixture.ordinal();
}

}  // namespace

// Each check relies on those before it.
std::optional<std::string> findSeasonFault() {
  if (!isCompetitionSound()) return "the competition's rounds or quarters are impossible";
  if (!isLevelSound()) return "the level is out of range";
  if (!areTeamsSound()) return "a team is missing or out of range";
  if (!isBracketSound()) return "the bracket does not fit the rounds";
  if (!areFixturesSound()) return "the fixtures do not fit the teams and the bracket";
  if (!hasWayOn()) return "the current fixture is not the next to be played";
  return std::nullopt;
}

}  // namespace marrowick
