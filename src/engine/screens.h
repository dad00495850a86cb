// The game's full screens. Each is a root actor under one parent, and a view: the state that its
// builder and handlers share. A screen's folder derives its own view from `ScreenView`.

#pragma once

#include <array>
#include <memory>

#include "core/ids.h"
#include "core/scripting/described.h"
#include "core/scripting/value.h"

namespace marrowick {

/// In drawing order at the start.
enum class ScreenId { cup, level, pick, deck, season, teams, world, menu, match, room, reward };

struct ScreenView {
  ActorId actorID;

  // Only on the screens that have an inspection mode.
  ActorId infoButton;
  ActorId infoButtonImg;
  ActorId infoHint;
};

class Screens {
 public:
  static constexpr std::size_t count = static_cast<std::size_t>(ScreenId::reward) + 1;

  /// Every screen starts with a plain `ScreenView`.
  Screens();

  ScreenView& operator[](ScreenId screen) const { return *entry(screen).view; }

  /// Gives a screen its own kind of view, before start-up. `shown` is `toValue(view)`.
  void install(ScreenId screen, std::shared_ptr<ScreenView> view, Value shown);

  /// The view as scripts see it.
  const Value& shown(ScreenId screen) const { return entry(screen).shown; }

  template <class View>
  View& view(ScreenId screen) const {
    return static_cast<View&>((*this)[screen]);
  }

  /// Creates the parent and the root of every screen.
  void createRoots();

  ActorId parent;

 private:
  struct Entry {
    std::shared_ptr<ScreenView> view;
    Value shown;
  };

  const Entry& entry(ScreenId screen) const { return entries_[static_cast<std::size_t>(screen)]; }
  friend void describe(Fields<Screens>& fields);

  std::array<Entry, count> entries_;
};

void describe(Fields<ScreenView>& fields);
void describe(Fields<Screens>& fields);

}  // namespace marrowick
