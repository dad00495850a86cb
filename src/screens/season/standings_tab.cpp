/*
 * Turns the season's ranking into the league table and answers the pointer on its rows.
 * `createSeasonStandings` makes a row of cells for each ranked team, hands the rows to
 * `createTable` and stores the actor of each drawn row in its team. That stored id is the way
 * back: a click searches the teams for it to find whose deck to show. The small functions before
 * it only turn a team's numbers into text.
 */
#include "screens/season/standings_tab.h"

#include <fmt/core.h>

#include "core/lists.h"
#include "core/scripting/moddable.h"
#include "core/translate.h"
#include "engine/input/links.h"
#include "engine/scene/actors.h"
#include "screens/season/matches_tab.h"
#include "screens/season/tabs.h"
#include "season/season.h"
#include "widgets/navigator.h"

namespace marrowick {
namespace {

using enum CellAlign;

constexpr const char* nothingToShow = "—";

std::string winMark() {
  return tr("W", "In standings table. short for Win.");
}
std::string lossMark() {
  return tr("L", "In standings table. short for Loss.");
}

// `getStandingsRow` fills these columns in the same order. The blank second heading stands over
// the icon of human teams. `createSeasonStandings` points to that column and to the team name by
// index, 1 and 2, so moving a column means changing all three places.
TableRow headerRow() {
  return {
      {"#", centre},
      {"", centre},
      {tr("Team", "team name shown below"), left},
      {winMark(), centre},
      {lossMark(), centre},
      {"%", centre},
      {tr("GB", "In standings table. short for Games Behind the leading team."), centre},
      {tr("PF", "In standings table. short for Points For. Average points scored per game.")},
      {tr("PA",
          "In standings table. short for Points Against. Average opponent points scored per "
          "game.")},
      {tr("Diff", "In standings table. short for Difference. Point differential.")},
      {tr("Streak", "In standings table. Win Streak"), centre},
      {tr("Last 10", "In standings table. Win-Lose record in last 10 games"), centre},
  };
}

// 0.625 becomes .625, while 1 stays 1.000. The test is made on the rounded text, so 0.9996 keeps
// its leading 1 too.
std::string percentage(double share) {
  const std::string text = fmt::format("{:.3f}", share);
  return text.starts_with("0.") ? text.substr(1) : text;
}

std::string gamesBehind(const Team& team, const Team& leader) {
  // With the leader at 10-2 and the team at 7-4, (10 + 4 - 2 - 7) / 2.0 is 2.5; an integer divisor
  // would lose the half. The leader gets 0 and so the dash, as does a team whose result is
  // negative.
  const double games = (leader.wins + team.losses - leader.losses - team.wins) / 2.0;
  return games > 0 ? fmt::format("{}", games) : nothingToShow;
}

// `games` is a double, so 205 points in 2 games give 102.5, not 102. Before the first game the
// answer is 0.0.
std::string perGame(int points, const Team& team) {
  const double games = team.wins + team.losses;
  return fmt::format("{:.1f}", games > 0 ? points / games : 0);
}

// The sign tells the kind of streak: -3 is three losses in a row.
std::string streak(const Team& team) {
  if (team.streak == 0) return nothingToShow;
  return fmt::format("{}‡{}", team.streak > 0 ? winMark() : lossMark(), std::abs(team.streak));
}

std::string lastTen(const Team& team) {
  if (team.last10.empty()) return nothingToShow;
  const auto wins = std::ranges::count(team.last10, true);
  return fmt::format("{}‡-‡{}", wins, length(team.last10) - wins);
}

}  // namespace

void createSeasonStandings(ActorId scrollPanel, SeasonTab& tab) {
  MODDABLE(createSeasonStandings, scrollPanel, tab);
  const ActorId content = createTabContent(scrollPanel, tab);
  addScrollButtonsToTab(tab);
  addPlayButtonToTab(tab);
  addTitleToTab(tab, tr("Regular Season"));

  TableSetup table{.header = headerRow(),
                   .rowsFrom = "getStandingsRow",
                   .columns = {.controller = 1, .name = 2},
                   .cutAfter = getNumberOfPlayoffSpots(),
                   .rowHandlers = {.onClickLeft = onClickLeftStandingsTeam,
                                   .onMouseIn = onMouseInStandingsTeam}};
  // The best team comes first and serves as the leader. It is read only inside the loop, so an
  // empty ranking gives a table without rows.
  const std::vector<StandingsEntry> standings = getTeamsByWinPCT();
  for (const StandingsEntry& entry : standings) {
    table.rows.push_back(getStandingsRow(length(table.rows) + 1, season().team(entry.idx), entry,
                                         season().team(standings.front().idx)));
  }

  const ShownTable shown = createTable(content, table);
  // The drawn rows come back in the order they went in, so one index fits both lists.
  for (std::size_t place = 0; place < standings.size(); ++place) {
    season().team(standings[place].idx).standingsActorID = shown.rows[place];
  }
  if (!shown.rows.empty()) linkTopToBottom({tab.topElement, shown.rows.front()});
  tab.scrollBottom = scrollBottomFor(shown.bottom);
}

TableRow getStandingsRow(int place, const Team& team, const StandingsEntry& entry,
                         const Team& leader) {
  MODDABLE(getStandingsRow, place, team, entry, leader);
  return {
      {fmt::format("{}.", place), right},
      {static_cast<int>(team.selected), centre},
      {team.name, left},
      {team.wins, centre},
      {team.losses, centre},
      {percentage(entry.pct), left},
      {gamesBehind(team, leader), centre},
      {perGame(team.pts, team)},
      {perGame(team.pta, team)},
      {fmt::format("{}{}", entry.diff > 0 ? "+" : "", entry.diff)},
      {streak(team), centre},
      {lastTen(team), centre},
  };
}

// A row has a cell under each heading.
SCRIPT_ANSWER(getStandingsRow, [](const TableRow& answer) {
  const std::size_t columns = headerRow().size();
  // An empty text accepts the row; otherwise the text tells what is wrong with it.
  return answer.size() == columns
             ? std::string()
             : fmt::format("expected a row of {} cells, got {}", columns, answer.size());
});

void onButtonStandings(const PointerEvent& click) {
  MODDABLE(onButtonStandings, click);
  showTabMarked(TabMark::standings, true);
}

// Answers true when the actor is no team's row, and false once the deck has been shown.
bool onClickLeftStandingsTeam(const PointerEvent& click) {
  MODDABLE(onClickLeftStandingsTeam, click);
  const auto team = std::ranges::find(season().teams, click.actor, &Team::standingsActorID);
  if (team == season().teams.end()) return true;
  navigator().showTeamDeck(**team, sideOfClick(click), click.isKeyboard);
  return false;
}

void onMouseInStandingsTeam(const PointerEvent& hover) {
  MODDABLE(onMouseInStandingsTeam, hover);
  // Called for its check alone: it throws when the screen has no tabs.
  builtSeasonView("onMouseInStandingsTeam");
  // Both bounds lie 40 inside the 700 that `scrollBottomFor` takes as the visible height.
  followFocus(hover, rkGetPosition(hover.actor).y, {.top = 40, .bottom = 660});
}

}  // namespace marrowick
