/*
 * Ranks the season's teams and players from their running totals, and turns the player rankings
 * into table rows and into the test for a team's bonus. One sorted list of players for each
 * statistic feeds both the rows and the places noted in every team's `canHaveBonus`. Those places
 * are a snapshot, so markExtraRewards has to run before teamCanHaveBonus, which only reads them.
 */
#include "season/teams/standings.h"

#include <tuple>

#include <fmt/core.h>

#include "core/scripting/moddable.h"
#include "engine/engine.h"
#include "rules/cards/positions.h"
#include "season/season.h"

namespace marrowick {
namespace {

std::string getRankedName(const Team& team, const PlayerRanking& player) {
  const std::string& name = team.players[player.ply];
  if (!engine().showPlayerPositionInRankings) return name;
  return fmt::format("{} ({})", name, getPositionString(player.ply.ordinal()));
}

}  // namespace

std::vector<StandingsEntry> getTeamsByWinPCT() {
  MODDABLE(getTeamsByWinPCT);
  std::vector<StandingsEntry> standings;
  for (const TeamPtr& team : season().teams) {
    const double games = static_cast<double>(team->wins) + team->losses;
    // The size before the push is the team's index in the season's list, and it stays with the
    // entry when the sort moves it.
    standings.push_back({.idx = standings.size(),
                         .pct = team->wins > 0 ? team->wins / games : 0,
                         .name = team->name,
                         .diff = team->pts - team->pta});
  }
  // `a` and `b` change sides for `pct` and `diff`, so these fall while the name rises: at 0.75
  // each, a `diff` of 12 goes before one of 5.
  std::ranges::stable_sort(standings, [](const StandingsEntry& a, const StandingsEntry& b) {
    return std::tie(b.pct, b.diff, a.name) < std::tie(a.pct, a.diff, b.name);
  });
  return standings;
}

std::vector<PlayerRanking> getPlayerRankings(Stat prop) {
  MODDABLE(getPlayerRankings, prop);
  const Season& campaign = season();
  std::vector<PlayerRanking> ranking;
  for (Index team; team < campaign.teams.size(); ++team) {
    for (Index player; player < playersInTeam; ++player) {
      ranking.push_back({team, player, campaign.team(team).stats[player]});
    }
  }
  // The value decides first, and then true counts as greater than false, which puts human teams
  // ahead. The stable sort leaves the rest in the order of teams and players in which they were
  // pushed.
  std::ranges::stable_sort(ranking, std::greater(), [&](const PlayerRanking& player) {
    return std::pair(getStatValue(player.stats, prop), campaign.isHuman(player.team));
  });
  return ranking;
}

void getTopPlayers(std::vector<TableRow>& rows, Stat prop) {
  MODDABLE(getTopPlayers, rows, prop);
  int place = 0;
  for (const PlayerRanking& player : getPlayerRankings(prop)) {
    const Team& team = season().team(player.team);
    // Places count on through ties, so two level players at the top are shown as 1. and 2.
    TableRow row{{fmt::format("{}.", ++place)},
                 {team.name, CellAlign::left},
                 {static_cast<int>(team.selected), CellAlign::centre},
                 {getRankedName(team, player), CellAlign::left}};
    for (const Stat stat : allStats) row.emplace_back().value = getStatValue(player.stats, stat);
    rows.push_back(std::move(row));
  }
}

int getBonusCardTopN() {
  MODDABLE(getBonusCardTopN);
  return 10;
}

void markExtraRewards() {
  MODDABLE(markExtraRewards);
  constexpr int unranked = 999999;
  // The start value lies beyond any real place, so the first player of a team who is met lowers
  // it.
  for (const TeamPtr& team : season().teams) team->canHaveBonus.assign(allStats.size(), unranked);
  for (Index category; category < allStats.size(); ++category) {
    int place = 0;
    for (const PlayerRanking& player : getPlayerRankings(allStats[category])) {
      // A replacement may have changed the list while it ranked.
      std::vector<int>& places = season().team(player.team).canHaveBonus;
      if (places.size() < allStats.size()) places.resize(allStats.size(), unranked);
      // The minimum keeps the team's best: players in 4th and 12th place leave 4.
      places[category] = std::min(places[category], ++place);
    }
  }
}

bool teamCanHaveBonus(const TeamRef& team) {
  MODDABLE(teamCanHaveBonus, team);
  const int lastPlace = getBonusCardTopN();
  // The size is tested as well because all_of is true of an empty list, and a team that was never
  // marked must not pass. With a limit of 10, a single 11 is enough to fail.
  return team->canHaveBonus.size() >= allStats.size() &&
         std::ranges::all_of(team->canHaveBonus, [&](int place) { return place <= lastPlace; });
}

void describe(Fields<StandingsEntry>& fields) {
  fields.add("idx", &StandingsEntry::idx,
             [](const StandingsEntry&, const Value& value) { requireSeasonTeam(value); });
  fields.add("pct", &StandingsEntry::pct);
  fields.add("name", &StandingsEntry::name);
  fields.add("diff", &StandingsEntry::diff);
}

void describe(Fields<PlayerRanking>& fields) {
  fields.add("team", &PlayerRanking::team,
             [](const PlayerRanking&, const Value& value) { requireSeasonTeam(value); });
  fields.add("ply", &PlayerRanking::ply, Range{1, playersInTeam});
  fields.add("stats", &PlayerRanking::stats);
}

void describe(Enumerators<CellAlign>& alignments) {
  alignments.add("left", CellAlign::left);
  alignments.add("centre", CellAlign::centre);
  alignments.add("right", CellAlign::right);
}

void describe(Fields<TableCell>& fields) {
  fields.add("value", &TableCell::value);
  fields.add("align", &TableCell::align);
}

}  // namespace marrowick
