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

struct TeamChoice {
  TeamPtr team = std::make_shared<Team>();
  ActorId actorID;
  ActorId back;
  ActorId shade;
  ActorId labelID;
  ActorId human;
  ActorId cpu;
};

/// Within the grid's layer. The position is the centre.
Rectangle placeOfTeam(Index index);

TeamChoice createTeamChoice(ActorId grid, Index index, const TeamPtr& team,
                            const ActorHandlers& handlers);

/// Redraws the box for its team's name and `selected`.
void showTeamChoice(const TeamChoice& choice);

/// The focus leaves the grid upwards to `above`, and downwards to `below`.
void linkTeamGrid(std::span<const TeamChoice> choices, ActorId above, ActorId below);

void describe(Fields<TeamChoice>& fields);

}  // namespace marrowick
