/*
 * Shows loading, saving and achievement notices on layers of their own. The first two are built
 * once and kept hidden, so their create functions must run before the show functions can display
 * anything. Achievement banners are made afresh each time and removed when their transition ends.
 */
#include "widgets/overlays/notices.h"

#include <algorithm>

#include "core/scripting/moddable.h"
#include "core/translate.h"
#include "engine/engine.h"
#include "engine/scene/actors.h"
#include "engine/scene/display.h"
#include "engine/scene/transitions.h"
#include "widgets/label.h"
#include "widgets/picture.h"
#include "widgets/tooltip.h"

namespace marrowick {
namespace {

void showForOneFrame(ActorId layer) {
  // The forced draw has to come between the two calls; without it the layer would be hidden again
  // before a frame could show it.
  rkSetVisible(layer, true);
  rnForceDraw();
  rkSetVisible(layer, false);
}

/// Hangs from the top centre of `banner`. Answers its height.
double fillAchievementBanner(ActorId banner, std::string_view title) {
  constexpr Size margins{100, 50};
  constexpr double textTop = 20;
  LabelStyle style{.font = fonts::twentyone,
                   .at = {0, textTop},
                   .color = {255, 215, 85},
                   .align = Align::centre,
                   .wrapWidth = 1000};
  const Size heading = createLabel(banner, tr("Achievement unlocked"), style).size;
  style.font = fonts::main;
  // The title goes below the heading by its measured height, so a heading that wraps pushes it
  // down.
  style.at.y += heading.h;
  style.color = white;
  const Size name = createLabel(banner, title, style).size;

  // A heading of 300 by 40 and a title of 420 by 50 give a panel of 520 by 140.
  const Size size{std::max(heading.w, name.w) + margins.w, heading.h + name.h + margins.h};
  // The panel can be made only after the texts are measured, so it is moved beneath them.
  rkStackInstant(createHintPanel(banner, {-size.w / 2, 0, size.w, size.h}), toBottom);
  return size.h;
}

}  // namespace

void createLoading() {
  MODDABLE(createLoading);
  const ActorId layer = engine().loadingLayer;
  createBand(layer, -50, 50, {20, 20, 20, 230});
  createLabel(layer, tr("Loading"),
              {.font = fonts::cardCost,
               .align = Align::centre,
               .anchor = VerticalAlign::middle,
               .shadow = dropShadow});
  rkSetVisible(layer, false);
}

void createSaving() {
  MODDABLE(createSaving);
  constexpr Point corner{930, 510};
  const ActorId layer = engine().savingLayer;
  createBackdrop(layer, {2, 2, 2, 50});
  const Label label = createLabel(
      layer, tr("Saving..."),
      {.at = corner, .align = Align::right, .anchor = VerticalAlign::bottom, .shadow = dropShadow});
  // Centred over the text, whose right edge is at the corner: a text 100 wide puts it at x 880.
  createPicture(layer, "ui/ball", {.at = {corner.x - label.size.w / 2, 400}});
  rkSetVisible(layer, false);
}

void showLoadingMessage() {
  MODDABLE(showLoadingMessage);
  showForOneFrame(engine().loadingLayer);
}

void showSavingMessage() {
  MODDABLE(showSavingMessage);
  showForOneFrame(engine().savingLayer);
}

void showAchievementBanner(std::string_view title) {
  const ActorId layer = engine().achievementLayer;
  rkSetVisible(layer, true);
  const ActorId banner = rkCreateActor(layer, "achievement");
  const double height = fillAchievementBanner(banner, title);
  // With 1080 visible, shown.y is -520, 20 below the top edge. A banner 140 high then hides at
  // -690, its lower end 10 above the edge.
  const Point shown{0, 20 - getVisibleScreenSize(engine()).h / 2};
  const Point hidden{0, shown.y - height - 30};
  rkSetPosition(banner, hidden);

  // On the layer's list, where one banner waits for the other.
  actorTransition(layer, [&] {
    // The list is the layer's, so the steps are pointed at the banner; otherwise they would move
    // and remove the layer itself.
    rkSetActor(banner);
    rkMoveTo(shown, {2.0, Interpolation::easeOutBack});
    rkWait(1.5);
    rkMoveTo(hidden, {0.6, Interpolation::easeInOutBack});
    rnRemove();
  });
}

}  // namespace marrowick
