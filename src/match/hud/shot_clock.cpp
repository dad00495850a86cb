/*
 * Draws a count of plays as two digits, with the picture of each figure already in place, so that
 * a change only switches what is visible. createShotclock stores its actors in
 * matchHud().gameClock and then calls updateShotClockGraphics, which finds them there and does
 * nothing while there is no holder. The mouse handlers hang on the case and show or clear the
 * hint.
 */
#include "match/hud/shot_clock.h"

#include <fmt/core.h>

#include "core/lists.h"
#include "core/scripting/moddable.h"
#include "core/translate.h"
#include "engine/input/pointer.h"
#include "engine/scene/transitions.h"
#include "match/hud/hud.h"
#include "rules/cards/hints.h"
#include "rules/match/game.h"
#include "widgets/glow.h"
#include "widgets/picture.h"
#include "widgets/tooltip.h"

namespace marrowick {
namespace {

constexpr Point shotClockPlace{854, 315};
constexpr Size caseSize{122, 90};
// Leaves a rim of 3 all round: (122 - 116) / 2 across and (90 - 84) / 2 down.
constexpr Size faceSize{116, 84};
constexpr double digitDistance = 28;
constexpr std::string_view blankDigit = "digits/empty";

// Stacks the figures on one spot, all hidden over the visible blank, so nothing is lit until
// queueDigit runs. Without `showsZero` figure 0 gets the blank picture too, which makes 7 plays
// read as 7 and not 07.
DigitActors createDigit(ActorId holder, double x, bool showsZero) {
  DigitActors digit{.empty = createPicture(holder, blankDigit, {.at = {x, 0}})};
  for (int figure = 0; figure < length(digit.figures); ++figure) {
    const std::string image =
        figure > 0 || showsZero ? fmt::format("digits/d{}", figure) : std::string(blankDigit);
    digit.figures[figure] = createPicture(holder, image, {.at = {x, 0}, .visible = false});
  }
  return digit;
}

// Leaves one picture visible: the blank when unlit, else the figure equal to `shown`. A lit place
// has its blank hidden, so `shown` has to be one of the figures or the place stays bare.
void queueDigit(const DigitActors& digit, bool isLit, int shown) {
  transitionVisibleHere(digit.empty, !isLit);
  for (int figure = 0; figure < length(digit.figures); ++figure) {
    transitionVisibleHere(digit.figures[figure], isLit && figure == shown);
  }
}

}  // namespace

void createShotclock(ActorId parent) {
  MODDABLE(createShotclock, parent);
  ClockActors& clock = matchHud().gameClock;
  const ActorId holder = clock.shotClockHolder = createLayer(parent, "shotclock", shotClockPlace);
  constexpr Scale rest = whiteSquareScale(caseSize);
  createGlow(holder,
             {.scale = rest,
              .alpha = 170,
              .pulse = Pulse{{rest.x + 0.01, rest.y + 0.02}, {rest.x + 0.04, rest.y + 0.06}},
              .inspectable = true});
  clock.shotClockID = createBox(holder, centredOn({}, caseSize), {30, 30, 30});
  createBox(holder, centredOn({}, faceSize), {12, 12, 12});
  clock.shotClockDigits10 = createDigit(holder, -digitDistance, false);
  clock.shotClockDigits01 = createDigit(holder, digitDistance, true);

  const Game& game = currentGame();
  updateShotClockGraphics(game.setup.shotClock,
                          getSecondsAndPeriod(game.gameClock, Border::startsPeriod).secondsLeft);
  hookIndicator(clock.shotClockID, onMouseInShotclock, onMouseOutShotclock);
}

void updateShotClockGraphics(int plays, int secondsLeft) {
  MODDABLE(updateShotClockGraphics, plays, secondsLeft);
  const ClockActors& clock = matchHud().gameClock;
  if (!clock.shotClockHolder) return;
  // If a move took 10 seconds, then with 5 plays left 51 seconds would light the digits and 50
  // would leave them dark. The product is a double, so it cannot overflow an int.
  const bool isLit = secondsLeft > static_cast<double>(plays) * currentGame().setup.secondsPerMove;
  // The digits change when the timeline gets to this point; only the pulse starts at once.
  queueDigit(clock.shotClockDigits10, isLit, std::min(plays / 10, 9));
  // 24 plays light 2 and 4. The tens are capped at 9 so that a larger count still finds a figure.
  queueDigit(clock.shotClockDigits01, isLit, plays % 10);
  actorTransitionWithClear(clock.shotClockHolder, [] { queuePulse(1.1, 0.3); });
}

void onMouseInShotclock() {
  MODDABLE(onMouseInShotclock);
  showTooltip(shotClockPlace + Point{-570, -60}, tr("Shot Clock"),
              findHint("shotclock").text + "\n\n" +
                  tr("Shot clock gets turned off when there's less time remaining on the main game "
                     "clock."));
}

void onMouseOutShotclock() {
  MODDABLE(onMouseOutShotclock);
  clearTooltips();
}

}  // namespace marrowick
