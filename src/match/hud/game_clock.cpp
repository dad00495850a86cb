/*
 * Draws the game clock and answers the pointer over it. `createClock` stores the actors in
 * `matchHud().gameClock`, where the later calls find them, so it has to run first. The dial
 * changes by queued transitions, while the labels are written directly, either at once by
 * `redrawClock` or from the queued steps of `animateClock`. A hover first puts the clock back in
 * its place, because the shake moves the same actor.
 */
#include "match/hud/game_clock.h"

#include "core/scripting/moddable.h"
#include "core/text.h"
#include "core/translate.h"
#include "engine/scene/actors.h"
#include "engine/scene/transitions.h"
#include "match/hud/warnings.h"
#include "match/match_screen.h"
#include "widgets/button.h"
#include "widgets/glow.h"
#include "widgets/label.h"
#include "widgets/picture.h"
#include "widgets/tooltip.h"

namespace marrowick {
namespace {

constexpr Point clockPlace{830, -322};
constexpr std::string_view dialImage = "ui/clock-circle";
constexpr Color dialDark{44, 52, 43};
constexpr Color dialGreen{0, 185, 31};
constexpr double secondsPerTick = 0.01;

/// The left half of the dial, turning about the dial's centre.
ActorId createHalfDisc(ActorId parent, std::string_view name, Color tint) {
  const ActorId disc =
      createPicture(parent, dialImage, {.tint = tint, .visible = false, .name = name});
  if (auto [found, source] = rkGetImageRect(disc); found) {
    // Halving the width of the source rectangle keeps the left part of the picture, so one image
    // serves for the full disc and for the halves.
    source.w /= 2;
    rkSetImageRect(disc, source);
  }
  return disc;
}

// The rotation names no actor. It relies on the call before it to have made this disc the current
// one, so the two must stay in this order.
void queueHalfDisc(ActorId disc, bool visible, double degrees) {
  transitionVisible(disc, visible);
  rkRotateTo(degrees, atOnce);
}

void writeCentred(ActorId label, std::string_view text, std::string_view font, double y,
                  Color color) {
  setLabel(label, text,
           {.font = font,
            .at = {0, y},
            .color = color,
            .align = Align::centre,
            .anchor = VerticalAlign::middle,
            .wrapWidth = 300,
            .maxWidth = 140});
}

/// A hover replaces the steps of the clock's own list, and so may cut a shake short.
ActorId steadyClock() {
  const ActorId clock = matchHud().gameClock.actor;
  rkSetPosition(clock, clockPlace);
  return clock;
}

std::string clockExplanation() {
  return join(
      {nf(currentGame().setup.secondsPerMove, "Playing a card takes # second off the clock.",
          "Playing a card takes # seconds off the clock."),
       tr("When the 4th quarter ends, the game is over and the team with more points wins."),
       tr("If the teams have the same points, the game extends into overtime."), "",
       tr("The number below the time shows plays remaining in this period.")},
      "\n");
}

}  // namespace

void createClock(ActorId parent) {
  MODDABLE(createClock, parent);
  ClockActors& clock = matchHud().gameClock;
  const ActorId root = clock.actor = createLayer(parent, "clock root", clockPlace);
  createGlow(root, {.image = dialImage,
                    .scale = 1.05,
                    .alpha = 170,
                    .pulse = Pulse{1.09, 1.13},
                    .inspectable = true});
  clock.back = createPicture(root, dialImage, {.tint = dialDark, .name = "clock back"});
  clock.green2 = createHalfDisc(root, "clock green2", dialGreen);
  clock.green1 = createHalfDisc(root, "clock green1", dialGreen);
  clock.gray = createHalfDisc(root, "clock gray", dialDark);
  clock.frame = createPicture(root, "ui/clock-frame", {.at = {0, -10}, .name = "clock frame"});
  clock.period = createLayer(root, "clock period");
  clock.timeID = createLayer(root, "clock time");
  clock.countID = createLayer(root, "clock count");
  // Reads the label layers back from the HUD, so they must have been stored by now.
  redrawClock();
  hookIndicator(clock.frame, onMouseInClock, onMouseOutClock);
}

// Up to half of regulation, green1 turns out from under gray, which stays at 0 and hides the part
// that is not yet due: at 90 degrees a quarter is green. At 270 degrees gray is hidden, green1
// rests at 180 and green2 has turned to 270, so together they show three quarters. This needs gray
// to lie on top, as the order of creation in `createClock` has it.
void updateClockGfx() {
  MODDABLE(updateClockGfx);
  const ClockActors& clock = matchHud().gameClock;
  const GameClock& time = currentGame().gameClock;
  const double degrees = 360.0 * time.secondsPassed / time.regulationSeconds();
  const bool isPartial = degrees > 0 && degrees < 360;
  rkTransition(clock.back);
  // At 0 and from 360 degrees on, the half discs are hidden and this disc alone gives the colour.
  // Overtime goes past 360 and stays green.
  rkColor(degrees >= 360 ? dialGreen : dialDark, atOnce);
  queueHalfDisc(clock.green1, isPartial, std::min(degrees, 180.0));
  queueHalfDisc(clock.green2, isPartial && degrees > 180, degrees);
  queueHalfDisc(clock.gray, isPartial && degrees <= 180, 0);
}

void setClockTime(SecondsPassed secondsPassed, MinutesToPlay minutesToPlay, ActorId timeLabel,
                  ActorId periodLabel, Border border) {
  MODDABLE(setClockTime, secondsPassed, minutesToPlay, timeLabel, periodLabel, border);
  constexpr int fewPlays = 18;
  const PeriodTime time = getSecondsAndPeriod({minutesToPlay, secondsPassed}, border);
  // The lower limit of 1 prevents a division by zero. A play that does not fit in full is dropped:
  // 65 seconds at 24 a move give 2 plays.
  const int plays = time.secondsLeft / std::max(currentGame().setup.secondsPerMove, 1);
  writeCentred(periodLabel, time.periodText, fonts::teamName, -34, {188, 105, 147});
  writeCentred(timeLabel, time.timeText, fonts::teamName, 6, {220, 220, 220});
  writeCentred(matchHud().gameClock.countID, std::to_string(plays), fonts::twenty4, 42,
               plays < fewPlays ? Color{220, 80, 60} : Color{80, 200, 60});
}

void redrawClock() {
  const ClockActors& clock = matchHud().gameClock;
  const GameClock& time = currentGame().gameClock;
  updateClockGfx();
  setClockTime(time.secondsPassed, time.minutesToPlay, clock.timeID, clock.period,
               Border::startsPeriod);
}

void animateClock(int firstSecond, int lastSecond) {
  const ClockActors& clock = matchHud().gameClock;
  updateClockGfx();
  {
    // The block closes this sequence before the warning is queued, so the count is a single step
    // in the caller's group and the warning stands beside it.
    const Sequence count;
    for (int second = firstSecond; second <= lastSecond; ++second) {
      rkExecuteCode([second, minutes = currentGame().gameClock.minutesToPlay, time = clock.timeID,
                     period = clock.period] {
        setClockTime(second, minutes, time, period, Border::endsPeriod);
      });
      // A move of 24 seconds is counted in 0.24 seconds.
      rkWait(secondsPerTick);
    }
  }
  rkExecuteCode([lastSecond] { updateCrunchtimeWarning(lastSecond); });
}

void showTimeRunningOut(const Game& game) {
  MODDABLE(showTimeRunningOut, game);
  const int secondsLeft = getSecondsAndPeriod(game.gameClock, Border::endsPeriod).secondsLeft;
  if (!isBeginnersMatch() || secondsLeft != secondsPerMinute) return;

  constexpr double joltSeconds = 0.1;
  repeatTransition(matchHud().gameClock.actor, 4, [] {
    for (const Point jolt : {Point{10, 10}, {-20, -5}, {20, -10}, {-16, 16}, {6, -20}})
      rkMoveBy(jolt, joltSeconds);
    // The five jolts add up to (0, -9). Without this return to a fixed place, the clock would be
    // 36 units off after four rounds.
    rkMoveTo(clockPlace, joltSeconds);
  });
}

void onMouseInClock() {
  MODDABLE(onMouseInClock);
  onMouseInButtonScale({steadyClock()});
  showTooltip(clockPlace + Point{-630, -100}, tr("Game Clock", "basketball"), clockExplanation());
}

void onMouseOutClock() {
  MODDABLE(onMouseOutClock);
  onMouseOutButtonScale({steadyClock()});
}

}  // namespace marrowick
