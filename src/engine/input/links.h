// The graph over which keys and controllers move the focus. An actor that has links can be focused.

#pragma once

#include <map>
#include <vector>

#include "core/ids.h"
#include "core/scripting/described.h"

namespace marrowick {

enum class Direction { up, down, left, right };

struct NavLinks {
  ActorId up;
  ActorId down;
  ActorId left;
  ActorId right;

  ActorId& operator[](Direction direction);
  bool operator==(const NavLinks&) const = default;
};

using Links = std::map<ActorId, NavLinks>;

Links& links();

/// One way only.
void setLink(ActorId actor, Direction direction, ActorId target);

/// Links each actor to the next in `direction`, and back in `reverse`.
void linkActors(Direction direction, Direction reverse, const std::vector<ActorId>& actors);

inline void linkLeftToRight(const std::vector<ActorId>& actors) {
  linkActors(Direction::right, Direction::left, actors);
}

inline void linkTopToBottom(const std::vector<ActorId>& actors) {
  linkActors(Direction::down, Direction::up, actors);
}

/// Links two rows that span the same width.
void linkRows(const std::vector<ActorId>& above, const std::vector<ActorId>& below);
/// Links two rows column by column. The rest of the longer leads to the end of the shorter.
void linkRowsAlignedLeft(const std::vector<ActorId>& above, const std::vector<ActorId>& below);

/// Removes the links of the actor and of all below it in the scene.
void clearLinks(ActorId actor);
/// Removes the links of every actor that can be reached from this one.
void clearAllLinked(ActorId actor);

void describe(Enumerators<Direction>& directions);
void describe(Fields<NavLinks>& fields);

}  // namespace marrowick
