/*
 * Keeps the actors of every scene in one map by id and links them into trees with raw pointers.
 * Public calls look the id up first, so a stale id ends in a null check and not in a dangling
 * pointer. Each actor with a parent stands exactly once in that parent's children, and each
 * without one stands in the roots; create(), remove(), setParent() and stack() keep both sides in
 * step. Roots are not removed or moved, so the current root stays valid once the constructor has
 * chosen the first scene.
 */
#include "platform/scene/scene.h"

#include <algorithm>

#include "core/lists.h"
#include "platform/scene/scene_state.h"

namespace marrowick {
namespace {

constexpr std::string_view firstScene = "main";

// Holds each channel between 0 and 255: 300 becomes 255 and -20 becomes 0.
Color withinRange(Color color) {
  const auto limit = [](int channel) { return std::clamp(channel, 0, 255); };
  return {limit(color.r), limit(color.g), limit(color.b), limit(color.a)};
}

const Actor* itemAt(const std::vector<Actor*>& actors, int index) {
  return index >= 0 && index < length(actors) ? actors[index] : nullptr;
}

// Walks up the parents until it meets the ancestor or runs past a root. An actor counts as within
// itself.
bool isWithin(const Actor* actor, const Actor& ancestor) {
  while (actor && actor != &ancestor) actor = actor->parent;
  return actor != nullptr;
}

}  // namespace

Actor& Scene::State::create(Actor* parent, std::string_view name) {
  // Counting up before each use keeps the id of a removed actor from being given out again, so old
  // ids find nothing.
  ++lastId.value;
  // References to elements of an unordered_map survive rehashing, which is what lets parent,
  // children and roots hold plain pointers into it.
  Actor& actor = actors[lastId] = {.id = lastId, .name = std::string(name), .parent = parent};
  (parent ? parent->children : roots).push_back(&actor);
  return actor;
}

void Scene::State::destroyChildren(Actor& actor) {
  for (Actor* child : actor.children) {
    // Copied because the child that holds it is destroyed by the last erase below.
    const ActorId id = child->id;
    destroyChildren(*child);
    // A playback must not outlive its actor: advanceAnimations() looks the actor up with at(),
    // which throws when it is gone.
    playing.erase(id);
    actors.erase(id);
  }
  actor.children.clear();
}

Scene::Scene(const Files& files) : state_(std::make_unique<State>(files)) {
  setScene(firstScene);
}

Scene::~Scene() = default;

ActorId Scene::root() const {
  return state_->root->id;
}

void Scene::setScene(std::string_view name) {
  const auto known = std::ranges::find(state_->roots, name, &Actor::name);
  // Switching scenes only moves this pointer; the trees of the other scenes stay in memory with
  // their actors.
  state_->root = known == state_->roots.end() ? &state_->create(nullptr, name) : *known;
}

std::string Scene::currentScene() const {
  return state_->root->name;
}

int Scene::sceneCount() const {
  return length(state_->roots);
}

std::string Scene::sceneName(int index) const {
  const Actor* found = itemAt(state_->roots, index);
  return found ? found->name : "";
}

void Scene::setBackgroundColor(Color color) {
  state_->background = withinRange(color);
}

ActorId Scene::createActor(ActorId parent, std::string_view name) {
  Actor* found = state_->find(parent);
  return found ? state_->create(found, name).id : noActor;
}

void Scene::remove(ActorId actor) {
  Actor* found = state_->find(actor);
  // A root has no parent and is left alone, since roots and the current root may point to it.
  if (!found || !found->parent) return;
  state_->destroyChildren(*found);
  // Must come before the actor itself is erased, as it reads the parent through it.
  std::erase(found->parent->children, found);
  state_->playing.erase(actor);
  state_->actors.erase(actor);
}

void Scene::removeChildren(ActorId actor) {
  if (Actor* found = state_->find(actor)) state_->destroyChildren(*found);
}

bool Scene::exists(ActorId actor) const {
  return state_->actors.contains(actor);
}

std::string Scene::name(ActorId actor) const {
  return state_->get(actor, &Actor::name);
}

void Scene::setParent(ActorId actor, ActorId parent) {
  Actor* moved = state_->find(actor);
  Actor* target = state_->find(parent);
  // Moving an actor under itself or one of its descendants would close a loop, and the walks up
  // and down the tree would not end.
  if (!moved || !moved->parent || !target || isWithin(target, *moved)) return;
  std::erase(moved->parent->children, moved);
  moved->parent = target;
  // The actor joins at the end, in front of its new siblings, even when the parent is the one it
  // already had.
  target->children.push_back(moved);
}

ActorId Scene::parent(ActorId actor) const {
  const Actor* found = state_->get(actor, &Actor::parent);
  return found ? found->id : noActor;
}

int Scene::childCount(ActorId actor) const {
  const Actor* found = state_->find(actor);
  return found ? length(found->children) : 0;
}

ActorId Scene::child(ActorId actor, int index) const {
  const Actor* owner = state_->find(actor);
  const Actor* found = owner ? itemAt(owner->children, index) : nullptr;
  return found ? found->id : noActor;
}

void Scene::stack(ActorId actor, int delta) {
  Actor* found = state_->find(actor);
  if (!found || !found->parent) return;
  std::vector<Actor*>& siblings = found->parent->children;
  // After the erase, place is where the next sibling now stands, so a delta of 0 puts the actor
  // back where it was.
  const auto place = siblings.erase(std::ranges::find(siblings, found));
  // With A B C D, moving B by 1 leaves A C D with place at C; the range is -1 to 2, and inserting
  // one further gives A C B D. A delta of 100 is cut to 2 and puts B last.
  const auto steps =
      std::clamp<std::ptrdiff_t>(delta, siblings.begin() - place, siblings.end() - place);
  siblings.insert(place + steps, found);
}

std::size_t Scene::actorCount() const {
  // Counts the actors of all scenes, roots and text labels included.
  return state_->actors.size();
}

void Scene::setPosition(ActorId actor, Point position) {
  state_->set(actor, &Actor::position, position);
}

Point Scene::position(ActorId actor) const {
  return state_->get(actor, &Actor::position);
}

void Scene::setOffset(ActorId actor, Point offset) {
  state_->set(actor, &Actor::offset, offset);
}

void Scene::setRotation(ActorId actor, double degrees) {
  state_->set(actor, &Actor::rotation, degrees);
}

double Scene::rotation(ActorId actor) const {
  return state_->get(actor, &Actor::rotation);
}

void Scene::setScale(ActorId actor, Scale scale) {
  state_->set(actor, &Actor::scale, scale);
}

Scale Scene::scale(ActorId actor) const {
  return state_->get(actor, &Actor::scale);
}

void Scene::setFlip(ActorId actor, bool flipX, bool flipY) {
  state_->set(actor, &Actor::flipX, flipX);
  state_->set(actor, &Actor::flipY, flipY);
}

void Scene::setColor(ActorId actor, Color color) {
  state_->set(actor, &Actor::color, withinRange(color));
}

Color Scene::color(ActorId actor) const {
  return state_->get(actor, &Actor::color);
}

void Scene::setVisible(ActorId actor, bool visible) {
  state_->set(actor, &Actor::visible, visible);
}

bool Scene::isVisible(ActorId actor) const {
  const Actor* found = state_->find(actor);
  return found && found->isShown();
}

void Scene::setString(ActorId actor, std::string_view key, std::string_view text) {
  if (Actor* found = state_->find(actor)) found->strings[std::string(key)] = text;
}

std::optional<std::string> Scene::string(ActorId actor, std::string_view key) const {
  const Actor* found = state_->find(actor);
  if (!found) return std::nullopt;
  const auto stored = found->strings.find(key);
  // An unset key gives nothing, whereas a key set to an empty text gives that text.
  if (stored == found->strings.end()) return std::nullopt;
  return stored->second;
}

void Scene::addToGroup(ActorId actor, std::string_view group) {
  if (Actor* found = state_->find(actor)) found->groups.emplace(group);
}

bool Scene::isInGroup(ActorId actor, std::string_view group) const {
  const Actor* found = state_->find(actor);
  return found && found->groups.contains(group);
}

void Scene::setGroupVisible(std::string_view group, bool visible) {
  // Goes through the actors of all scenes, not just the current one, and changes each member's own
  // flag without touching its children.
  for (auto& [id, actor] : state_->actors) {
    if (actor.groups.contains(group)) actor.visible = visible;
  }
}

}  // namespace marrowick
