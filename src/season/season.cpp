/*
 * Gives the rest of the campaign checked access to the current season. Teams and fixtures are
 * found by index, and an index out of range throws a `ScriptError` that names the number and the
 * size, so a mistake in a mod is reported instead of reading past a list. The script description
 * at the end sets out which fields scripts see, their ranges and what is left out of a save.
 */
#include "season/season.h"

#include <fmt/core.h>

#include "core/installed.h"
#include "core/lists.h"
#include "core/scripting/moddable.h"

namespace marrowick {
namespace {

TeamPtr createTestTeam(std::string name, TeamControl control) {
  const auto team = std::make_shared<Team>();
  team->name = std::move(name);
  team->selected = control;
  team->players = {"Center", "Power forward", "Small forward", "Shooting Guard", "Point guard"};
  return team;
}

}  // namespace

// The season is const here but the team is not, since the list holds pointers. Changes made
// through the answer are changes to the campaign.
Team& Season::team(Index index) const {
  if (index >= teams.size()) {
    throw ScriptError(
        fmt::format("there is no team {}, for the season has {}", index.ordinal(), teams.size()));
  }
  return *teams[index];
}

Fixture& Season::fixture(Index index) const {
  if (index >= fixtures.size()) {
    throw ScriptError(fmt::format("there is no fixture {}, for the season has {}", index.ordinal(),
                                  fixtures.size()));
  }
  // Fixtures are held by value, so the cast is what lets callers change one. Writing through it is
  // only valid when the season object itself was not declared const.
  return const_cast<Fixture&>(fixtures[index]);
}

int Season::winsNeeded() const {
  // Has to come first, because `currentRound` is the index into `rounds` just below.
  if (currentRound > finalRound) {
    throw ScriptError(fmt::format("there is no round {}, for the playoffs have {}",
                                  currentRound.ordinal(), finalRound.ordinal()));
  }
  const int wins = competition.rounds[currentRound];
  // Zero passes, as it marks a round that is not played. The upper bound also keeps the answer
  // within the table of hosts that the playoffs index with it.
  if (wins < 0 || wins > winsInBestOfSeven) {
    throw ScriptError(fmt::format("round {} is played to {} wins, and a series to 1 to {}",
                                  currentRound.ordinal(), wins, winsInBestOfSeven));
  }
  return wins;
}

Season& season() {
  return current<Season>();
}

void requireSeasonTeam(const Value& value) {
  // Team numbers are checked from 1 up to the number of teams, so with no teams no number is
  // accepted.
  requireInRange(value, {1, length(season().teams)});
}

EXPOSE(Season, season());

// Builds a separate season and leaves the current one alone. The human team is first and Los
// Angeles is appended next, which makes them teams 0 and 1 of the fixture's games.
Season createTestSeason() {
  Season test{
      .region = {.id = "NA", .name = "North America"},
      .competition = {.index = CompetitionKind::fullSeason,
                      .title = "Test Season",
                      .pic = "ui/cup",
                      .season = LeagueStage::twice,
                      .rounds = {0, 0, 1, 1},
                      .len = 12,
                      .teams = 10},
      .level = {.name = *getLevelName(1), .stamina = 3, .draw = 5},
      .teams = {createTestTeam("New York", TeamControl::human)},
      .fixtures = {{.games = {createMatchup(0, 1), createMatchup(1, 0), createMatchup(1, 0)},
                    .title = "1 / 20"}},
  };
  for (const char* name : {"Los Angeles", "Boston", "Miami", "Detroit", "Chicago"}) {
    test.teams.push_back(createTestTeam(name, TeamControl::computer));
  }
  return test;
}

bool isPlayoff() {
  MODDABLE(isPlayoff);
  const Competition& competition = season().competition;
  // Tells the kind of competition and not its stage: a season with a league answers false even
  // during its playoffs.
  return !competition.hasLeague() && competition.hasSeries();
}

int getNumberOfPlayoffSpots() {
  MODDABLE(getNumberOfPlayoffSpots);
  return season().competition.playoffSpots();
}

// `operation` opens the error message, so a script's author sees which call got the bad index. The
// answer refers to an entry of the season's list, so copy the pointer if that list may change.
const TeamPtr& seasonTeamFor(std::string_view operation, Index index) {
  const std::vector<TeamPtr>& teams = season().teams;
  if (index >= teams.size()) {
    throw ScriptError(fmt::format("{}: there is no team {}, for the season has {}", operation,
                                  index.ordinal(), teams.size()));
  }
  return teams[index];
}

std::vector<Index> getHumanTeams() {
  std::vector<Index> humans;
  for (Index team; team < season().teams.size(); ++team) {
    if (season().isHuman(team)) humans.push_back(team);
  }
  return humans;
}

void describe(Fields<Season>& fields) {
  fields.add("region", &Season::region);
  fields.add("competition", &Season::competition);
  fields.add("level", &Season::level);
  fields.add("teams", &Season::teams);
  fields.add("fixtures", &Season::fixtures);
  // Also the game day, which may lie past the fixtures: what needs the fixture itself says so.
  fields.add("currentFixture", &Season::currentFixture, Range{1, latestGameDay});
  fields.add("currentRound", &Season::currentRound, Range{1, finalRound.ordinal()});
  // Not saved, so a match has to be chosen again in a loaded campaign before `currentMatch()` can
  // answer.
  fields.add("currentMatch", &Season::currentMatch, Saved::no);
  fields.add("cardsPlayed", &Season::cardsPlayed);
  fields.add("trackedStatTab", &Season::trackedStatTab);
  fields.allowExtras(&Season::extras);
}

}  // namespace marrowick
