/*
 * Keeps the knockout bracket as one growing list of series, `competition.results`, where the
 * rounds follow each other and the current one is the tail. `seedTeams` fills in the first round,
 * `createFixturesCup` appends one fixture with a game for each open series, and
 * `nextEliminationRound` appends the winners' series and moves `currentRound` on. A series holds
 * only its two teams and their wins; the number of the next game and its host are worked out from
 * those.
 */
#include "season/schedule/playoffs.h"

#include <fmt/core.h>

#include "core/lists.h"
#include "core/log.h"
#include "core/random.h"
#include "core/scripting/moddable.h"
#include "core/translate.h"
#include "season/schedule/league.h"
#include "season/season.h"
#include "season/teams/standings.h"

namespace marrowick {
namespace {

/// The higher seed of each series, from the top of the bracket, so that the best meet last.
constexpr std::array bracketOrder{1, 8, 4, 5, 2, 7, 3, 6};

/// Who hosts each game of a series, by the wins needed: its First entry or its Second.
constexpr std::array<std::string_view, winsInBestOfSeven + 1> hosts{"", "F", "FSF", "FFSSF",
                                                                    "FFSSFSF"};

/// In a full bracket of single games this seed has its first two at home and its last two away.
constexpr Index humanSeed = 2;

// Which team comes first matters: `hosts` gives it the opening game, and the deciding one if the
// series goes the full length.
SeriesPtr createSeries(Index first, Index second) {
  return std::make_shared<Series>(Series{{{.team = first}, {.team = second}}});
}

void drawLots(std::vector<StandingsEntry>& seeds, int spots) {
  shuffle(seeds);
  // `humanSeed` is worked out for a full bracket only, so in a smaller one the humans stay where
  // the shuffle put them.
  if (spots != 2 * seriesInRound(0)) return;
  const auto human = std::ranges::find_if(
      seeds, [](const StandingsEntry& seed) { return season().isHuman(seed.idx); });
  // Only the first human found is moved, to the third place of the shuffled list, which counts
  // from zero. In a full bracket that series is the seventh, so its winner is listed first in the
  // second round and second in the two after it.
  if (human != seeds.end()) std::swap(*human, seeds.at(humanSeed));
}

std::vector<SeriesPtr> getCurrentRound() {
  const std::size_t start = getCurrentRoundStart();
  const std::vector<SeriesPtr>& bracket = season().competition.results;
  // The clamp gives an empty round, not an iterator past the end, when the bracket is shorter than
  // its rounds call for. The answer is a new list of pointers to the same series, so it stays
  // valid while the bracket grows.
  return {bracket.begin() + std::min(start, bracket.size()), bracket.end()};
}

// Each game adds one win to one side, so a series at 2-1 has played three.
int countGames(const Series& series) {
  return series[0].points + series[1].points;
}

MatchupPtr createNextGame(const SeriesPtr& series) {
  const MatchupPtr game = createMatchup(series->front().team, series->back().team);
  // A series is open while neither has the wins, so it has played fewer games than it can have.
  const std::string_view order = hosts[season().winsNeeded()];
  // The games played so far are the place of the next one in `order`. At 2-1 in a series to four
  // wins that is place 3 of "FFSSFSF", an S, so the second team hosts game 4.
  const int played = countGames(*series);
  if (played < 0 || played >= length(order)) {
    throw ScriptError(fmt::format("a series to {} wins has no game {}", season().winsNeeded(),
                                  std::int64_t{played} + 1));
  }
  if (order[played] == 'S') {
    std::swap(game->home, game->away);
  }
  // This link makes `updateTeamStats` credit the series and not the league table.
  game->elimination = series;
  return game;
}

/// The human teams of a series that can still win the cup: both while it is open, then its winner.
void addHumansStillIn(std::vector<Index>& humans, const Series& series, bool isOpen) {
  for (const auto& [team, points] : series) {
    const bool isStillIn = isOpen || points >= season().winsNeeded();
    if (isStillIn && season().isHuman(team)) humans.push_back(team);
  }
}

}  // namespace

void seedTeams() {
  MODDABLE(seedTeams);
  std::vector<StandingsEntry> seeds = getTeamsByWinPCT();
  const int spots = getNumberOfPlayoffSpots();
  // Checked before the old bracket is cleared, so a refusal leaves it as it was, and the `at`
  // calls below stay in range.
  if (std::cmp_less(seeds.size(), spots)) {
    throw ScriptError(fmt::format(
        "seedTeams: the playoffs take {} teams, and the standings hold {}", spots, seeds.size()));
  }
  Competition& competition = season().competition;
  if (!competition.hasLeague()) drawLots(seeds, spots);

  rkLog("Updating elimination seeding");
  competition.results.clear();
  for (const int seed : bracketOrder) {
    // Only the better half of the seeds opens a series. With 8 spots the order shrinks to 1, 4, 2,
    // 3, which gives 1-8, 4-5, 2-7 and 3-6, and neighbours meet in the next round.
    if (seed > spots / 2) continue;
    competition.results.push_back(createSeries(seeds.at(seed - 1).idx, seeds.at(spots - seed).idx));
  }
}

Index getCurrentRoundStart() {
  MODDABLE(getCurrentRoundStart);
  return countSeriesBefore(season().currentRound);
}

std::size_t countSeriesBefore(Index round) {
  const Rounds& rounds = season().competition.rounds;
  std::size_t start = 0;
  for (Index earlier; earlier < round && earlier < rounds.size(); ++earlier) {
    // A round set to zero wins is not played and has no series in the bracket. With rounds of {0,
    // 0, 1, 1}, only the third one counts towards the start of the fourth.
    if (rounds[earlier] > 0) start += seriesInRound(earlier);
  }
  return start;
}

bool isSeriesDecided(const Series& series) {
  // The wins needed are those of the current round, so a series from an earlier round could be
  // judged by the wrong length.
  return std::max(series[0].points, series[1].points) >= season().winsNeeded();
}

bool isRoundDecided() {
  return std::ranges::all_of(getCurrentRound(),
                             [](const SeriesPtr& series) { return isSeriesDecided(*series); });
}

EliminationInfo getEliminationInfo(Matchups* addRequiredGames) {
  MODDABLE(getEliminationInfo, addRequiredGames);
  EliminationInfo info;
  for (const SeriesPtr& series : getCurrentRound()) {
    const bool isOpen = !isSeriesDecided(*series);
    if (isOpen) {
      // The last open series sets the number. They agree as long as each fixture is played out
      // before the next is made, since every open series gets one game a day.
      info.gameNumber = countGames(*series) + 1;
      if (addRequiredGames) addRequiredGames->push_back(createNextGame(series));
    }
    addHumansStillIn(info.activeHumans, *series, isOpen);
  }
  return info;
}

std::vector<Index> createFixturesCup() {
  MODDABLE(createFixturesCup);
  Fixture fixture{.title = getRoundName(season().currentRound)};
  const EliminationInfo info = getEliminationInfo(&fixture.games);
  sortPlayerTeamOnTop(fixture.games);
  if (season().winsNeeded() > 1) {
    fixture.title += fmt::format(" - {} {}", tr("Game"), info.gameNumber);
  }
  season().fixtures.push_back(std::move(fixture));
  return info.activeHumans;
}

bool nextEliminationRound() {
  MODDABLE(nextEliminationRound);
  if (season().currentRound >= finalRound) return false;
  // Taken before `currentRound` moves on, and as a separate list, because the loop appends to the
  // bracket it came from. The round must be decided by now, as winners are read from each pair.
  const std::vector<SeriesPtr> round = getCurrentRound();
  for (std::size_t index = 0; index + 1 < round.size(); index += 2) {
    season().competition.results.push_back(
        createSeries(getMatchupWinner(*round[index]), getMatchupWinner(*round[index + 1])));
  }
  ++season().currentRound;
  return true;
}

void describe(Fields<EliminationInfo>& fields) {
  fields.add("activeHumans", &EliminationInfo::activeHumans);
  fields.add("gameNumber", &EliminationInfo::gameNumber);
  fields.spread();
}

}  // namespace marrowick
