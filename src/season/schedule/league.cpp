/*
 * Builds the league schedule and answers questions about it. `createFixuresSeason` picks a fixed
 * table for two to four teams and the circle method otherwise; both append to the season's
 * fixtures, which are then titled. The remaining functions tell how long the league lasts and find
 * the human teams in a game. The advance of the campaign relies on that length to know when the
 * playoffs begin.
 */
#include "season/schedule/league.h"

#include <numeric>

#include <fmt/core.h>

#include "core/lists.h"
#include "core/random.h"
#include "core/scripting/moddable.h"
#include "core/translate.h"
#include "season/season.h"

namespace marrowick {
namespace {

/// Home team first, both counted from 1.
using Pairing = std::pair<int, int>;

Fixture getReturnFixture(const Fixture& fixture) {
  Fixture reversed;
  for (const MatchupPtr& game : fixture.games) {
    // The return games are new records without points, and the new fixture has no title yet.
    reversed.games.push_back(createMatchup(game->away, game->home));
  }
  return reversed;
}

void appendFixedFixtures(const std::vector<std::vector<Pairing>>& days, bool playTwice) {
  // The days are gathered here first, so a table that is refused leaves the season's fixtures
  // untouched.
  std::vector<Fixture> firstLegs;
  const int teams = length(season().teams);
  for (const std::vector<Pairing>& day : days) {
    Matchups& games = firstLegs.emplace_back().games;
    for (const auto& [home, away] : day) {
      if (std::max(home, away) > teams) {
        throw ScriptError(fmt::format("a schedule for {} teams is refused, for the season has {}",
                                      std::max(home, away), teams));
      }
      // The tables count teams from 1, the season's list from 0.
      games.push_back(createMatchup(home - 1, away - 1));
    }
  }
  std::vector<Fixture>& fixtures = season().fixtures;
  fixtures.insert(fixtures.end(), firstLegs.begin(), firstLegs.end());
  // The return days follow after all the first legs: four teams get days 1 to 3, then the same
  // pairings reversed as days 4 to 6.
  if (playTwice) std::ranges::transform(firstLegs, std::back_inserter(fixtures), getReturnFixture);
}

void openWithHumanAtHome(std::vector<Fixture>& fixtures) {
  const auto opener = std::ranges::find_if(fixtures, hasMatchWithHumanAtHome);
  // Nothing moves when no human team is ever at home, or when the first day already has one there.
  // Otherwise the two days trade places.
  if (opener != fixtures.end() && opener != fixtures.begin()) {
    std::iter_swap(opener, fixtures.begin());
  }
}

}  // namespace

void createFixuresSeason() {
  MODDABLE(createFixuresSeason);
  const bool playTwice = season().competition.isFullSeason();
  std::vector<Fixture>& fixtures = season().fixtures;
  switch (const int teams = length(season().teams)) {
    case 2: create2fixtures(playTwice); break;
    case 3: create3fixtures(playTwice); break;
    case 4: create4fixtures(playTwice); break;
    default:
      createNfixtures(teams, playTwice);
      // The days of the fixed tables keep their order; these are mixed, and only then is a home
      // game for a human brought to the front.
      shuffle(fixtures);
      openWithHumanAtHome(fixtures);
  }
  // Titles come last because they number the days in their final order.
  for (Index index; index < fixtures.size(); ++index) {
    fixtures[index].title =
        fmt::format("{} {} / {}", tr("Season matchup"), index.ordinal(), fixtures.size());
  }
}

// The circle method: the teams stand in two rows, each plays the one across, and then all but the
// first move one place round.
void createNfixtures(int n, bool playTwice) {
  MODDABLE(createNfixtures, n, playTwice);
  if (n < 2) return;
  // The schedule names the season's teams by their places.
  if (const int teams = length(season().teams); n > teams) {
    throw ScriptError(
        fmt::format("a schedule for {} teams is refused, for the season has {}", n, teams));
  }
  std::vector<std::size_t> teams(n);
  std::iota(teams.begin(), teams.end(), 0);
  const int half = n / 2;
  const auto secondRow = teams.begin() + half;

  for (int round = 1; round < n; ++round) {
    Fixture fixture;
    for (int place = 0; place < half; ++place) {
      fixture.games.push_back(createMatchup(teams[place], secondRow[place]));
    }
    // The team that stays put would otherwise always be at home.
    if (round % 2 == 1) std::swap(fixture.games.front()->home, fixture.games.front()->away);
    // Sorting has to wait until the swap above is done, since that relies on the first team's game
    // being at the front.
    sortPlayerTeamOnTop(fixture.games);
    season().fixtures.push_back(fixture);
    // The return day comes right after its first leg here, and `createFixuresSeason` shuffles them
    // apart. It needs no sorting, as the order of games does not depend on who is at home.
    if (playTwice) season().fixtures.push_back(getReturnFixture(fixture));

    // With six teams, the rows 0 1 2 and 3 4 5 become 0 3 1 and 4 5 2. This line moves team 3 up
    // and pushes team 2 down to the head of the second row; the next sends it to the end of that
    // row.
    std::rotate(teams.begin() + 1, secondRow, secondRow + 1);
    std::rotate(secondRow, secondRow + 1, teams.end());
  }
}

void create4fixtures(bool playTwice) {
  MODDABLE(create4fixtures, playTwice);
  appendFixedFixtures({{{1, 2}, {3, 4}}, {{1, 3}, {2, 4}}, {{1, 4}, {2, 3}}}, playTwice);
}

void create3fixtures(bool playTwice) {
  MODDABLE(create3fixtures, playTwice);
  appendFixedFixtures({{Pairing{1, 2}}, {Pairing{1, 3}}, {Pairing{2, 3}}}, playTwice);
}

void create2fixtures(bool playTwice) {
  MODDABLE(create2fixtures, playTwice);
  appendFixedFixtures({std::vector{Pairing{1, 2}}}, playTwice);
}

int getNumberOfSeasonFixtures() {
  MODDABLE(getNumberOfSeasonFixtures);
  const int teams = length(season().teams);
  // Of three teams, one rests each day.
  const int daysInLeg = teams == 3 ? teams : teams - 1;
  // Four teams need 3 days for a leg, so a `season` value of 2 would make 6 fixtures.
  return static_cast<int>(season().competition.season) * daysInLeg;
}

bool isRegularSeason() {
  MODDABLE(isRegularSeason);
  // The last league fixture still counts as regular season, which lets `createNextFixture` take
  // the league's path when that day is over.
  return season().currentFixture.ordinal() <= getNumberOfSeasonFixtures();
}

bool hasMatchWithHumanAtHome(const Fixture& fixture) {
  MODDABLE(hasMatchWithHumanAtHome, fixture);
  return std::ranges::any_of(fixture.games,
                             [](const MatchupPtr& game) { return season().isHuman(game->home); });
}

PairTeams getPairHumanTeam(const Matchup& game) {
  MODDABLE(getPairHumanTeam, game);
  PairTeams pair;
  // The lower place is handled first, so with two human teams the higher one stays in `human` and
  // `computer` is empty. For teams 2 and 5 that is 5, whoever is at home.
  for (const Index team : {std::min(game.home, game.away), std::max(game.home, game.away)}) {
    (season().isHuman(team) ? pair.human : pair.computer) = team;
  }
  return pair;
}

void sortPlayerTeamOnTop(Matchups& games) {
  MODDABLE(sortPlayerTeamOnTop, games);
  // The order is descending: games with a human team come first, and among those the one with the
  // higher place leads. Games between computer teams are ordered by their higher place.
  std::ranges::stable_sort(games, std::greater(), [](const MatchupPtr& game) {
    const auto [human, computer] = getPairHumanTeam(*game);
    return std::pair(human.has_value(), human.value_or(computer.value_or(0)).ordinal());
  });
}

void describe(Fields<PairTeams>& fields) {
  fields.add("human", &PairTeams::human);
  fields.add("computer", &PairTeams::computer);
  fields.spread();
}

}  // namespace marrowick
