// A team of a campaign: its players, its lasting deck, its results and its statistics. A match
// writes straight into the deck and the statistics.

#pragma once

#include <array>
#include <deque>

#include "rules/cards/card.h"

namespace marrowick {

struct PlayerStats {
  int pts = 0;
  int pts1 = 0;  ///< Free throws made.
  int pts2 = 0;
  int pts3 = 0;
  int rebounds = 0;
  int steals = 0;
  int blocks = 0;
  int assists = 0;
};

/// The five players, then the team itself.
using TeamStats = std::array<PlayerStats, teamPosition>;

PlayerStats createStats();
TeamStats createTeamStats();

/// Adds the points, and counts the basket by its worth.
void creditPoints(PlayerStats& stats, int points);

enum class TeamControl { none = 0, computer = 1, human = 2 };

struct Team : Shared<Team> {
  std::string region;
  int rank = 0;
  std::string name;
  std::array<std::string, playersInTeam> players;  ///< From centre to point guard.
  std::vector<std::string> cards;                  ///< The ids of its starting deck.
  std::optional<Index> originalFileIndex;
  TeamControl selected = TeamControl::none;

  int wins = 0;
  int losses = 0;
  int pts = 0;
  int pta = 0;  ///< Points against.
  int streak = 0;
  std::deque<bool> last10;
  TeamStats stats;

  Pile deck;
  std::vector<int> canHaveBonus;     ///< Its best player's place in each ranking.
  std::optional<int> shotsCostZero;  ///< The matches left in which its 2-point shots are free.

  ActorId actorID;
  ActorId standingsActorID;
  Extras extras;

  bool isHuman() const { return selected == TeamControl::human; }
  /// The statistics that a card at this `position` counts towards.
  PlayerStats& statsAt(int position) { return stats.at(position - 1); }
};

using TeamPtr = std::shared_ptr<Team>;

/// A team, given as itself or as the side that plays for it.
struct TeamRef {
  TeamRef() = default;
  TeamRef(Team& itself);
  TeamRef(const Participant& side);

  Team* operator->() const { return team.get(); }

  TeamPtr team;
};

/// Absent for a card of the whole team.
std::optional<std::string> getPlayerNameForCard(const Team& team, const Card& card);

template <>
struct Convert<TeamRef> {
  static Value to(const TeamRef& reference);
  static TeamRef from(const Value& value);
};

void describe(Fields<PlayerStats>& fields);
void describe(Enumerators<TeamControl>& controls);
void describe(Fields<Team>& fields);

}  // namespace marrowick
