#pragma once

#include "core/installed.h"
#include "engine/engine.h"
#include "engine/input/keyboard.h"
#include "engine/scene/actors.h"
#include "game_support/game_fixture.h"
#include "widgets/screen.h"

namespace marrowick {

/// The real game, with an empty screen on top for the test's widgets.
class WidgetFixture : public GameFixture {
 protected:
  explicit WidgetFixture(Options options = {}) : GameFixture(options) {
    raiseScreen(stage);
    takeInput(noActor, keyboardNavigation, false);
    takeSounds();
  }

  /// Where an actor's picture is drawn, in the design's coordinates.
  static Rectangle drawnArea(ActorId actor) {
    const Rectangle pixels = rkGetDrawRect(actor).rectangle;
    const double scale = engine().scale;
    return {(pixels.x - engine().screenW / 2.0) / scale,
            (pixels.y - engine().screenH / 2.0) / scale, pixels.w / scale, pixels.h / scale};
  }

  ActorId stage = resetScreen(ScreenId::room);
};

}  // namespace marrowick
