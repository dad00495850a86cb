/*
 * Enters a final score in one of two places, depending on whether the match has an `elimination`
 * series. A league game changes both teams' points and win records, while a playoff game only adds
 * a win to its series.
 */
#include "season/schedule/results.h"

#include "core/log.h"
#include "core/scripting/moddable.h"
#include "season/progress/honours.h"
#include "season/schedule/playoffs.h"
#include "season/season.h"
#include "season/teams/decks.h"

namespace marrowick {
namespace {

void countLeagueGame(Team& team, int scored, int conceded) {
  team.pts += scored;
  team.pta += conceded;
  updateStreak(team, scored > conceded);
}

void countSeriesWin(Series& series, Index winner) {
  auto& [first, second] = series;
  ++(first.team == winner ? first : second).points;
  checkSweepAchievement(series);
}

}  // namespace

bool updateTeamStats(Matchup& match, int ptsHome, int ptsAway) {
  MODDABLE(updateTeamStats, match, ptsHome, ptsAway);
  // Both teams are looked up before anything changes, so an unknown index throws with the records
  // untouched.
  const TeamPtr home = seasonTeamFor("updateTeamStats", match.home);
  const TeamPtr away = seasonTeamFor("updateTeamStats", match.away);
  const SeriesPtr series = match.elimination;
  rkLog("Result:", home->name, ptsHome, "-", ptsAway, away->name);
  addCPUrewards(*home, !series);
  addCPUrewards(*away, !series);
  match.ptsH = ptsHome;
  match.ptsA = ptsAway;

  if (series) {
    countSeriesWin(*series, ptsHome > ptsAway ? match.home : match.away);
    return isSeriesDecided(*series);
  }
  countLeagueGame(*home, ptsHome, ptsAway);
  countLeagueGame(*away, ptsAway, ptsHome);
  return true;
}

void updateStreak(Team& team, bool win) {
  MODDABLE(updateStreak, team, win);
  constexpr std::size_t recentGames = 10;
  // The newest result goes to the back, and the oldest drop off the front.
  team.last10.push_back(win);
  while (team.last10.size() > recentGames) team.last10.pop_front();
  if (win) {
    ++team.wins;
    // Positive streaks count wins and negative ones losses. A win after -3 gives 1, and a loss
    // after 2 gives -1.
    team.streak = std::max(team.streak, 0) + 1;
  } else {
    ++team.losses;
    team.streak = std::min(team.streak, 0) - 1;
  }
}

}  // namespace marrowick
