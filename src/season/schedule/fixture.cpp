/*
 * Creates and judges the records of a schedule, and describes their fields to scripts and saved
 * files. Teams are stored as places in the season's list, so the descriptions check that a team
 * set from outside belongs to the season.
 */
#include "season/schedule/fixture.h"

#include <fmt/core.h>

#include "core/scripting/moddable.h"
#include "season/season.h"

namespace marrowick {

bool Fixture::isComplete() const {
  // A fixture without games counts as complete. A game at 0 to 0 counts as unplayed.
  return std::ranges::all_of(games, &Matchup::isPlayed);
}

MatchupPtr createMatchup(Index home, Index away) {
  // The points stay at 0, which marks the game as still to be played.
  const auto game = std::make_shared<Matchup>();
  game->home = home;
  game->away = away;
  return game;
}

Index getMatchupWinner(const Series& matchPair) {
  MODDABLE(getMatchupWinner, matchPair);
  const auto& [first, second] = matchPair;
  // At 4 to 2 the first team wins; at 3 to 3 the comparison fails and the second is returned.
  return first.points > second.points ? first.team : second.team;
}

// The winner goes on in the bracket and may take the trophy.
SCRIPT_ANSWER(getMatchupWinner, [](Index answer, const Series& matchPair) {
  const auto& [first, second] = matchPair;
  // A script may replace the answer, but only with one of the two teams in the series.
  if (answer == first.team || answer == second.team) return std::string();
  return fmt::format("expected team {} or {} of the series, got {}", first.team.ordinal(),
                     second.team.ordinal(), answer.ordinal());
});

void describe(Fields<SeriesEntry>& fields) {
  fields.add("team", &SeriesEntry::team,
             [](const SeriesEntry&, const Value& value) { requireSeasonTeam(value); });
  fields.add("points", &SeriesEntry::points, Range{0, winsInBestOfSeven});
}

void describe(Fields<Matchup>& fields) {
  const auto isTeam = [](const Matchup&, const Value& value) { requireSeasonTeam(value); };
  fields.add("home", &Matchup::home, isTeam);
  fields.add("away", &Matchup::away, isTeam);
  fields.add("ptsH", &Matchup::ptsH);
  fields.add("ptsA", &Matchup::ptsA);
  fields.add("actorH", &Matchup::actorH);
  fields.add("actorA", &Matchup::actorA);
  fields.add("elimination", &Matchup::elimination);
}

void describe(Fields<Fixture>& fields) {
  fields.add("games", &Fixture::games);
  fields.add("title", &Fixture::title);
  // The id of a panel means nothing to the next run.
  fields.add("actorID", &Fixture::actorID, Saved::no);
}

}  // namespace marrowick
