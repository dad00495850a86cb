// The region's teams as boxes, three to a row. A box shows whether its team is out, played by the
// computer or played by a human.

#pragma once

#include <span>

#include "engine/input/event_handlers.h"
#include "rules/match/team.h"

namespace marrowick {

inline constexpr std::size_t teamsPerRow = 3;
/// The grid's layer lies here when it is scrolled to the top.
inline constexpr double teamGridTop = -440;

/// A copy of one of the region's teams, with the actors of its box. `actorID` is the box itself.
struct TeamChoice : Team {
  ActorId back;
  ActorId shade;
  ActorId labelID;
  ActorId human;
  ActorId cpu;
};

using TeamChoicePtr = std::shared_ptr<TeamChoice>;

/// Within the grid's layer. The position is the centre.
Rectangle placeOfTeam(Index index);

TeamChoicePtr createTeamChoice(ActorId grid, Index index, const Team& team,
                               const ActorHandlers& handlers);

/// Redraws the box for its team's name and `selected`.
void showTeamChoice(const TeamChoice& choice);

/// The focus leaves the grid upwards to `above`, and downwards to `below`.
void linkTeamGrid(std::span<const TeamChoicePtr> choices, ActorId above, ActorId below);

void describe(Fields<TeamChoice>& fields);

}  // namespace marrowick
