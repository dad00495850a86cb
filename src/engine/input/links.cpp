/*
 * Keeps for each actor its neighbours in four directions, in one shared map that the focus moves
 * over. The links made here all go through `setLink`, which writes a single direction of a single
 * actor; the list and row functions call it in pairs so that there is a way back. A later link
 * replaces an earlier one in the same direction, so the order in which the row functions work
 * decides where a shared neighbour leads. Removal follows either the scene's tree or the links
 * themselves.
 */
#include "engine/input/links.h"

#include <algorithm>

#include "core/installed.h"
#include "core/log.h"
#include "core/scripting/script_form.h"
#include "engine/scene/actors.h"

namespace marrowick {
namespace {

void linkVertically(ActorId upper, ActorId lower) {
  setLink(upper, Direction::down, lower);
  setLink(lower, Direction::up, upper);
}

}  // namespace

EXPOSE(Links, links());

ActorId& NavLinks::operator[](Direction direction) {
  // The order has to match the enumerators of `Direction`, whose value is the index. A value
  // outside the four makes `at` throw.
  constexpr std::array members{&NavLinks::up, &NavLinks::down, &NavLinks::left, &NavLinks::right};
  return this->*members.at(static_cast<std::size_t>(direction));
}

Links& links() {
  return current<Links>();
}

void setLink(ActorId actor, Direction direction, ActorId target) {
  MODDABLE(setLink, actor, direction, target);
  // The map creates a missing entry here, so an actor counts as linked from its first link on,
  // whatever the target is.
  links()[actor][direction] = target;
}

void linkActors(Direction direction, Direction reverse, const std::vector<ActorId>& actors) {
  MODDABLE(linkActors, direction, reverse, actors);
  // Starts at the second actor, so a list of none or one links nothing.
  for (std::size_t next = 1; next < actors.size(); ++next) {
    setLink(actors[next - 1], direction, actors[next]);
    setLink(actors[next], reverse, actors[next - 1]);
  }
}

// A script's list may be anything; what is no table links nothing.
SCRIPT_FORM(
    linkActors,
    [](Direction direction, Direction reverse, const Value& list) {
      if (!list.getIf<TablePtr>()) {
        return rkLog("ERROR: Third argument to linkActors() must be a table!!!");
      }
      linkActors(direction, reverse, fromValue<std::vector<ActorId>>(list));
    },
    [](Direction direction, Direction reverse, const std::vector<ActorId>& actors) {
      return std::tuple<Direction, Direction, Value>(direction, reverse, toValue(actors));
    });

void linkRows(const std::vector<ActorId>& above, const std::vector<ActorId>& below) {
  MODDABLE(linkRows, above, below);
  if (above.empty() || below.empty()) return;
  const std::size_t columns = std::max(above.size(), below.size());
  for (std::size_t column = 0; column < columns; ++column) {
    // Scales the column to each row's length. With 2 above and 4 below, the pairs are 0-0, 0-1,
    // 1-2 and 1-3, so each actor below leads up to the one over it, while those above keep their
    // last pair, 1 and 3.
    linkVertically(above[column * above.size() / columns], below[column * below.size() / columns]);
  }
  // Puts the left edge straight again: in that example the first actor above was left leading down
  // to 1, and now leads to 0.
  linkVertically(above.front(), below.front());
}

void linkRowsAlignedLeft(const std::vector<ActorId>& above, const std::vector<ActorId>& below) {
  MODDABLE(linkRowsAlignedLeft, above, below);
  if (above.empty() || below.empty()) return;
  // From the right, so that the end of the shorter row is left linked to its own column.
  for (std::size_t column = std::max(above.size(), below.size()); column-- > 0;) {
    linkVertically(above[std::min(column, above.size() - 1)],
                   below[std::min(column, below.size() - 1)]);
  }
}

void clearLinks(ActorId actor) {
  MODDABLE(clearLinks, actor);
  links().erase(actor);
  forEachChild(actor, clearLinks);
}

void clearAllLinked(ActorId actor) {
  MODDABLE(clearAllLinked, actor);
  if (!actor) return;
  // Taking the entry out before following it is what ends the recursion, since links usually run
  // in circles: coming back to this actor finds no entry. Only outgoing links are followed, so an
  // actor that merely points here keeps its own.
  const auto entry = links().extract(actor);
  if (!entry) return;
  const auto [up, down, left, right] = entry.mapped();
  for (const ActorId neighbour : {up, down, left, right}) clearAllLinked(neighbour);
}

void describe(Enumerators<Direction>& directions) {
  directions.add("up", Direction::up);
  directions.add("down", Direction::down);
  directions.add("left", Direction::left);
  directions.add("right", Direction::right);
  directions.asText();
}

void describe(Fields<NavLinks>& fields) {
  fields.add("up", &NavLinks::up);
  fields.add("down", &NavLinks::down);
  fields.add("left", &NavLinks::left);
  fields.add("right", &NavLinks::right);
}

}  // namespace marrowick
