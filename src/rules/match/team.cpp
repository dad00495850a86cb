/*
 * Makes blank statistics, books points into them, and connects teams with the scripting side. A
 * TeamRef lets a caller hand over either a team or the side playing for it, and its conversions do
 * the same for script values. The describe functions list the members under the names that this
 * bridge uses.
 */
#include "rules/match/team.h"

#include "core/numbers.h"
#include "core/scripting/moddable.h"
#include "rules/match/participant.h"

namespace marrowick {

PlayerStats createStats() {
  MODDABLE(createStats);
  return {};
}

TeamStats createTeamStats() {
  MODDABLE(createTeamStats);
  TeamStats all;
  // Calls createStats once for each entry, so a replacement of that function also shapes the
  // team's own entry at the end.
  std::ranges::generate(all, createStats);
  return all;
}

void creditPoints(PlayerStats& stats, int points) {
  stats.pts = addSaturated(stats.pts, points);
  // Whatever is neither 1 nor 2 lands in pts3: a basket of 4 adds 4 to pts and one to pts3.
  ++(points == 1 ? stats.pts1 : points == 2 ? stats.pts2 : stats.pts3);
}

// A team that no pointer owns is only borrowed.
TeamRef::TeamRef(Team& itself) : team(itself.weak_from_this().lock(), &itself) {}

TeamRef::TeamRef(const Participant& side) : team(side.originalTeam) {}

std::optional<std::string> getPlayerNameForCard(const Team& team, const Card& card) {
  MODDABLE(getPlayerNameForCard, team, card);
  // Positions count from 1 and the array from 0, so position 1 reads players[0]. The check has to
  // come first, because the index is not tested again.
  if (!isPlayerPosition(card.position)) return std::nullopt;
  return team.players[card.position - 1];
}

Value Convert<TeamRef>::to(const TeamRef& reference) {
  return toValue(reference.team);
}

TeamRef Convert<TeamRef>::from(const Value& value) {
  // A value with an originalTeam entry is taken for a side, any other for the team itself. A team
  // field of that name would break this.
  const Value ofSide = value.asTable()->get("originalTeam");
  return *fromValue<TeamPtr>(ofSide.isNil() ? value : ofSide);
}

void describe(Fields<PlayerStats>& fields) {
  fields.add("pts", &PlayerStats::pts);
  fields.add("pts1", &PlayerStats::pts1);
  fields.add("pts2", &PlayerStats::pts2);
  fields.add("pts3", &PlayerStats::pts3);
  fields.add("rebounds", &PlayerStats::rebounds);
  fields.add("steals", &PlayerStats::steals);
  fields.add("blocks", &PlayerStats::blocks);
  fields.add("assists", &PlayerStats::assists);
}

void describe(Enumerators<TeamControl>& controls) {
  controls.add("none", TeamControl::none);
  controls.add("computer", TeamControl::computer);
  controls.add("human", TeamControl::human);
}

void describe(Fields<Team>& fields) {
  fields.add("region", &Team::region);
  fields.add("rank", &Team::rank);
  fields.add("name", &Team::name);
  fields.add("players", &Team::players);
  fields.add("cards", &Team::cards);
  fields.add("originalFileIndex", &Team::originalFileIndex);
  fields.add("selected", &Team::selected);
  fields.add("wins", &Team::wins);
  fields.add("losses", &Team::losses);
  fields.add("pts", &Team::pts);
  fields.add("pta", &Team::pta);
  fields.add("streak", &Team::streak);
  fields.add("last10", &Team::last10);
  fields.add("stats", &Team::stats);
  fields.add("deck", &Team::deck);
  fields.add("canHaveBonus", &Team::canHaveBonus);
  fields.add("shotsCostZero", &Team::shotsCostZero);
  fields.add("actorID", &Team::actorID, Saved::no);
  fields.add("standingsActorID", &Team::standingsActorID, Saved::no);
  fields.allowExtras(&Team::extras);
}

}  // namespace marrowick
