#pragma once

#include "engine/engine.h"
#include "engine/input/input_state.h"
#include "engine/input/locks.h"
#include "engine/input/pointer.h"
#include "engine/scene/actors.h"
#include "game_support/game_fixture.h"

namespace marrowick {

/// The real game under a screen of the test's own, whose handlers note what they are told.
class StageFixture : public GameFixture {
 protected:
  using Notes = std::vector<std::string>;

  explicit StageFixture(Options options = {});

  /// 200 wide and high, with a highlight beside it.
  ActorId addButton(const std::string& name, Point centre);
  static bool glows(ActorId button);
  void showTooltip();

  EventHandler noting(const std::string& what);
  Notes takeNotes() { return std::exchange(notes, {}); }

  ActorId stage;
  Notes notes;
  bool autoPlaying = false;
};

}  // namespace marrowick
