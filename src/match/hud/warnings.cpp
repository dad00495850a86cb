/*
 * Puts up two notices and keeps their actors in matchHud(), so each create function has to run
 * before the function that shows or updates its notice. The hand notice is switched by its caller.
 * The time notice decides for itself on every update: it works out the period's remaining seconds,
 * hides or shows its panel, fits the panel to the text, and slides it in when the period is a new
 * one.
 */
#include "match/hud/warnings.h"

#include <fmt/core.h>

#include "core/installed.h"
#include "core/scripting/moddable.h"
#include "core/text.h"
#include "core/translate.h"
#include "engine/engine.h"
#include "engine/scene/actors.h"
#include "engine/scene/scaling.h"
#include "engine/scene/transitions.h"
#include "match/hud/hud.h"
#include "widgets/label.h"
#include "widgets/picture.h"

namespace marrowick {
namespace {

constexpr double crunchTimeHeight = 45;

/// Answers the width that is seen of the panel.
double fitCrunchTime(const CrunchTime& notice, Size text) {
  constexpr double margin = 10;
  constexpr double overhang = 100;  // So that the overshoot opens no gap at the edge.
  const double width = text.w + 2 * margin;
  // The box starts left of the panel's origin and is wider by the same amount. For a text 300 wide
  // it runs from -100 to 320, of which 320 is seen.
  rkSetPosition(notice.box, {-overhang, 0});
  rkSetScale(notice.box, whiteSquareScale({overhang + width, crunchTimeHeight}));
  rkSetPosition(notice.label, {margin, (crunchTimeHeight - text.h) / 2});
  return width;
}

/// The panel hugs the bottom left corner of the window, whatever its shape.
Point crunchTimePlace(Size visible) {
  // The origin is the middle of the window and y grows downwards: 1920 by 1080 gives -960, 495.
  return {-visible.w / 2, visible.h / 2 - crunchTimeHeight};
}

void slideCrunchTimeIn(const CrunchTime& notice, double width) {
  const Point place = crunchTimePlace(getVisibleScreenSize(engine()));
  // Starts one width to the left, so the panel's right edge just touches the window's left edge.
  rkSetPosition(notice.panel, place - Point{width, 0});
  actorTransitionWithClear(notice.panel, [place] {
    rkMoveTo(place, {0.3, Interpolation::easeInOutBack});
  });
}

}  // namespace

void createHandFullNotice(ActorId layer) {
  MODDABLE(createHandFullNotice, layer);
  const Label label = createLabel(
      layer, tr("Your hand is full"),
      {.font = fonts::sixty, .color = {232, 232, 232}, .wrapWidth = 1000, .name = "handFull"});
  rkSetVisible(label.actor, false);
  // The size is kept because showHandFullNotice places the label by its bottom right corner.
  matchHud().handFull = {label.actor, label.size};
}

void showHandFullNotice(bool show) {
  MODDABLE(showHandFullNotice, show);
  constexpr Point bottomRight{930, 200};
  constexpr double settleSeconds = 0.06;
  const HandFullNotice& notice = matchHud().handFull;
  const Point extent{notice.size.w, notice.size.h};
  actorTransitionWithClear(notice.id, [&] {
    rkTransitionVisible(show);
    if (!show) return;
    // At scale 1.2, standing back by 1.1 sizes keeps the middle still: a label 300 wide spans 600
    // to 960 and settles to 630 to 930.
    rkMoveTo(bottomRight - extent * 1.1, atOnce);
    rkScaleTo(1.2, atOnce);
    const Parallel settle;
    rkScaleTo(1, settleSeconds);
    rkMoveTo(bottomRight - extent, settleSeconds);
  });
}

void createCrunchtimeWarning(const Game& game, ActorId parent) {
  MODDABLE(createCrunchtimeWarning, game, parent);
  const ActorId panel = createLayer(parent, "warning");
  rkSetVisible(panel, false);
  // The box has no size yet; fitCrunchTime gives it one with the first text. The new record also
  // forgets the last period, so a new match slides its first notice in.
  matchHud().crunchtime = {.panel = panel,
                           .box = createBox(panel, {}, black.withAlpha(200)),
                           .label = createLayer(panel, "label")};
  // A panel that is in or on its way keeps to the corner when the window changes.
  current<EdgeAnchors>().reanchor[ScreenId::match] = [panel](Size visible) {
    // The callback can outlive the panel, as it stays registered under the match screen.
    if (!rkActorExists(panel)) return;
    // A slide still under way would carry the panel on to the old corner.
    actorTransitionWithClear(panel);
    rkSetPosition(panel, crunchTimePlace(visible));
  };
}

void updateCrunchtimeWarning(std::optional<SecondsPassed> secondsPassed) {
  MODDABLE(updateCrunchtimeWarning, secondsPassed);
  // A copy, so that showing another time leaves the match's own clock alone.
  GameClock clock = currentGame().gameClock;
  if (secondsPassed) clock.secondsPassed = *secondsPassed;
  const PeriodTime time = getSecondsAndPeriod(clock, Border::startsPeriod);
  CrunchTime& notice = matchHud().crunchtime;
  const bool isCrunchTime = time.secondsLeft <= secondsPerMinute;
  rkSetVisible(notice.panel, isCrunchTime);
  if (!isCrunchTime) return;

  const TextSize text =
      rkSetText(notice.label, fonts::teamName,
                getRemainingTimeString(time.secondsLeft, time.timeText, time.periodText),
                {.wrapWidth = designSize.w});
  const double width = fitCrunchTime(notice, {text.w, text.h});
  rkStackInstant(notice.panel, toTop);
  // Slides once per period and only rewrites the text after that. The period is remembered while
  // the panel is hidden, so coming back within it brings no second slide.
  if (std::exchange(notice.lastQuarter, time.periodText) != time.periodText) {
    slideCrunchTimeIn(notice, width);
  }
}

std::string getRemainingTimeString(int secondsLeft, std::string_view timeText,
                                   std::string_view periodText) {
  MODDABLE(getRemainingTimeString, secondsLeft, timeText, periodText);
  // Red from 120 seconds down, so 90 is red and 150 green; updateCrunchtimeWarning asks only from
  // 60 down and so gets red. Each value ends by setting the grey of the words around it.
  const auto coloured = [isShort = secondsLeft <= 2 * secondsPerMinute](std::string_view value) {
    return fmt::format("[color:{}]{}[color:#aaaaaa]", isShort ? "#CD2C41" : "#77cc77", value);
  };
  const std::string text = tr(
      "[TIME] left in [PERIOD]",
      "minutes and seconds remaining in the period (ex. 2 seconds remaining in the 3rd quarter)");
  // The markers let a translation put time and period in either order. Only the first of each is
  // replaced.
  return stringReplaceAll(stringReplaceAll(text, "[TIME]", coloured(timeText), 1), "[PERIOD]",
                          coloured(periodText), 1);
}

}  // namespace marrowick
