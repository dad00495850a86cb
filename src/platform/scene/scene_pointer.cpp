// Which actor the pointer reaches.

#include "platform/scene/scene_state.h"

namespace marrowick {
namespace {

/// The first actor, from front to back, that takes `event`, is not blocked, and passes `test`.
template <class Test>
ActorId findFrontmost(const Actor& actor, Event event, const Test& test) {
  // Hides the whole subtree from the pointer, not just this actor.
  if (!actor.visible) return noActor;
  // Blocking events shuts out the children only; the actor itself can still be found below.
  if (!actor.events.has(Event::blockEvents)) {
    // Children are drawn after their parent and in order, so the last child is in front and the
    // parent comes after all of them.
    for (auto next = actor.children.rbegin(); next != actor.children.rend(); ++next) {
      const Actor& child = **next;
      if (const ActorId found = findFrontmost(child, event, test)) return found;
      // Checked after the child's own subtree, so the blocker can still be found. It stops the
      // siblings behind it wherever the pixel lies, but not the parent.
      if (child.visible && child.events.has(Event::blockSiblings)) break;
    }
  }
  return actor.events.has(event) && test(actor) ? actor.id : noActor;
}

std::optional<Rectangle> areaInWindow(const Actor* actor) {
  const std::optional<Rectangle> area = actor ? actor->area() : std::nullopt;
  if (!area) return std::nullopt;
  // For a turned actor this is the upright rectangle around its area, which is larger than the
  // area itself.
  return actor->toWindow().bounds(*area);
}

}  // namespace

void Scene::hookEvents(ActorId actor, Events events) {
  state_->set(actor, &Actor::events, events);
}

Events Scene::events(ActorId actor) const {
  return state_->get(actor, &Actor::events);
}

void Scene::setBoundingBox(ActorId actor, Rectangle box) {
  state_->set(actor, &Actor::boundingBox, box);
}

ActorId Scene::hitTest(Point pixel, Event event) const {
  return findFrontmost(*state_->root, event, [pixel](const Actor& actor) {
    const std::optional<Rectangle> area = actor.area();
    // Taking the pixel back into the actor's own coordinates keeps the test exact for turned
    // actors. A transform with no inverse, such as a scale of 0, cannot be hit.
    const std::optional<Transform> fromWindow = actor.toWindow().inverse();
    return area && fromWindow && area->contains((*fromWindow)(pixel));
  });
}

ActorId Scene::lastDrawnInteractable() const {
  return findFrontmost(*state_->root, Event::onClickLeft, [](const Actor&) { return true; });
}

FoundRectangle Scene::drawRect(ActorId actor) const {
  const std::optional<Rectangle> area = areaInWindow(state_->find(actor));
  return area && isVisible(actor) ? FoundRectangle{true, *area} : FoundRectangle{};
}

std::optional<Point> Scene::hitCentre(ActorId actor) const {
  const std::optional<Rectangle> area = areaInWindow(state_->find(actor));
  if (!area) return std::nullopt;
  return Point{area->x + area->w / 2, area->y + area->h / 2};
}

}  // namespace marrowick
