/*
 * Plays rounds for the human, steered by the `stop` of the match screen's button: empty is idle,
 * false is running and true is stopping. A click starts `autoPlayLoop`, which plays one round and
 * then queues itself, so a request to stop is looked at between rounds. `checkStopAutoPlay`
 * changes only the button; the next pass of the loop sees this and queues the return to idle.
 */
#include "match/controls/auto_play.h"

#include "core/scripting/moddable.h"
#include "core/translate.h"
#include "engine/input/focus.h"
#include "engine/scene/actors.h"
#include "engine/scene/transitions.h"
#include "match/controls/pacing.h"
#include "match/controls/turn_controls.h"
#include "match/match_screen.h"
#include "rules/play/timekeeping.h"
#include "rules/play/turns.h"

namespace marrowick {
namespace {

constexpr std::optional<bool> idle;
constexpr std::optional<bool> running = false;
constexpr std::optional<bool> stopping = true;

// An empty optional is not equal to one that holds false, so idle and running stay apart in these
// comparisons.
Button titleFor(std::optional<bool> stop) {
  return {.labelFont = std::string(fonts::cardType),
          .labelText = stop == idle      ? tr("Auto play")
                       : stop == running ? tr("Stop")
                                         : tr("Stopping...")};
}

ButtonTooltip autoPlayTooltip() {
  constexpr double aboveTheHand = -140;
  return {
      tr("Auto play"),
      tr("Become a coach and watch the players play. They will make mistakes, just like in "
         "reality.") +
          "\n\n" + tr("Useful when the score gap is too big and the game's already decided.") +
          "\n\n" +
          tr("Stops when the period ends. You can increase the animation speed in the settings."),
      aboveTheHand};
}

}  // namespace

void createAutoPlayButton(ActorId layer) {
  MODDABLE(createAutoPlayButton, layer);
  constexpr Rectangle area{-840, 280, 200, 50};
  Button button = titleFor(idle);
  button.onClick = onClickLeftButtonAutoPlay;
  button.tooltip = autoPlayTooltip();
  matchScreen().autoPlayButton = {createFlatButton(layer, area, button), idle};
  rkRegisterActorInGroup(matchScreen().autoPlayButton.glow, glowName);
}

void updateAutoPlayButton(std::optional<bool> stop) {
  MODDABLE(updateAutoPlayButton, stop);
  AutoPlayButton& button = matchScreen().autoPlayButton;
  // Without the actor `stop` keeps its old value, so `isAutoPlayActive` has to test for the actor
  // as well.
  if (!rkActorExists(button.id)) return;
  button.stop = stop;
  setButtonFace(button.back,
                ninePatch(stop == idle ? skins::flat : skins::flatPurple, skins::flatCorner));
  setButtonTitle(button, titleFor(stop));
}

void queueAutoPlayIdle() {
  rkExecuteCode([] { updateAutoPlayButton(idle); });
}

bool isAutoPlayActive() {
  MODDABLE(isAutoPlayActive);
  const AutoPlayButton& button = matchScreen().autoPlayButton;
  return button.stop != idle && rkActorExists(button.id);
}

void onClickLeftButtonAutoPlay() {
  MODDABLE(onClickLeftButtonAutoPlay);
  if (checkStopAutoPlay()) return;
  letGoOfTurn();
  // Has to come before the loop, because `checkStopAutoPlay` answers only to a button that is
  // running.
  updateAutoPlayButton(running);
  autoPlayLoop();
  updateAnimationSpeed(GameOver::no, SpeedReset::none);
}

void autoPlayLoop() {
  MODDABLE(autoPlayLoop);
  if (matchScreen().autoPlayButton.stop == stopping) return queueAutoPlayIdle();
  Game& game = currentGame();
  // Read before `autoPlay` can move the clock. With 720 both before and after the round, no period
  // counts as ended and the next round is queued, even if `isEndOfQuarter` is true. With 700
  // before and 720 after, `isEndOfQuarter` decides.
  const int secondsBefore = game.gameClock.secondsPassed;
  autoPlay(game.sideToPlay());
  lockUntilPlayed(InputLock::autoPlay);
  // After a break the clock stays on the border until a play takes time.
  const bool endedPeriod = game.gameClock.secondsPassed != secondsBefore && isEndOfQuarter(game);
  if (!endedPeriod) rkExecuteCode(autoPlayLoop);
}

bool checkStopAutoPlay() {
  MODDABLE(checkStopAutoPlay);
  if (!isAutoPlayActive() || matchScreen().autoPlayButton.stop != running) return false;
  updateAutoPlayButton(stopping);
  return true;
}

}  // namespace marrowick
