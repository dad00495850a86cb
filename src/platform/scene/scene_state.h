// The private side of `Scene`, shared by its source files.

#pragma once

#include <unordered_map>

#include "platform/graphics/pictures.h"
#include "platform/scene/actor.h"
#include "platform/scene/scene.h"
#include "platform/text/typesetter.h"

namespace marrowick {

struct Scene::State {
  struct Playback {
    std::string animation;
    double frame = 0;  ///< Counts on through the loops.
  };

  explicit State(const Files& files) : pictures(files) {}

  Actor* find(ActorId id) {
    const auto found = actors.find(id);
    return found == actors.end() ? nullptr : &found->second;
  }

  template <class Field>
  Field get(ActorId id, Field Actor::*field) {
    const Actor* actor = find(id);
    return actor ? actor->*field : Field();
  }

  template <class Field, class Assigned>
  void set(ActorId id, Field Actor::*field, const Assigned& value) {
    if (Actor* actor = find(id)) actor->*field = value;
  }

  Actor& create(Actor* parent, std::string_view name);
  void destroyChildren(Actor& actor);
  /// Ends the frame animation that the actor was playing.
  void show(Actor& actor, SharedGraphic graphic);

  std::unordered_map<ActorId, Actor> actors;
  ActorId lastId;
  std::vector<Actor*> roots;  ///< Each is named after its scene.
  Actor* root = nullptr;
  Color background = black;
  std::unordered_map<ActorId, Playback> playing;

  Pictures pictures;
  Typesetter typesetter;
};

}  // namespace marrowick
