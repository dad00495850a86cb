/*
 * Holds input back and sets the animation speed while an action that the rules have already run
 * plays out on the screen. A lock taken here is undone by a step put at the end of the queue, and
 * so is the speed when the caller asks for it. Emptying the queue loses those steps, so whoever
 * does that must also lift the locks and restore the speed directly.
 */
#include "match/controls/pacing.h"

#include "core/log.h"
#include "core/scripting/moddable.h"
#include "engine/input/locks.h"
#include "engine/scene/transitions.h"
#include "match/controls/auto_play.h"
#include "match/controls/navigation.h"
#include "match/controls/turn_controls.h"

namespace marrowick {
namespace {

constexpr int normalSpeedIndex = 2;

/// The settings name the first few speeds; from there on the index is the factor.
double speedFactor(int index) {
  constexpr std::array named{0.2, 0.4, 1.0, 2.0, 3.0};
  // Index 1 gives 0.4 and index 4 gives 3, while index 7 gives 7. A negative index is raised to 0
  // and gives 0.2.
  return index < std::ssize(named) ? named.at(std::max(index, 0)) : index;
}

/// Whether the action that ends the game deserves to be watched.
bool isFinishSavoured(const Game& game) {
  constexpr int tightLead = 5;
  constexpr int tightDeficit = 10;
  const int lead = game.player->score - game.enemy->score;
  // Tight runs from 10 points behind to 5 points ahead, both included.
  const bool isTight = lead <= tightLead && -lead <= tightDeficit;
  const Slowdown slowdown = engine().slowdown;
  return slowdown == Slowdown::always || (slowdown == Slowdown::whenTight && isTight);
}

}  // namespace

void lockUntilPlayed(InputLock slot) {
  lockInput(slot);
  rkExecuteCode([slot] { unlockInput(slot); });
}

void lockInputs(ActionKind action, GameOver gameOver) {
  MODDABLE(lockInputs, action, gameOver);
  if (action == ActionKind::turnEnd) hideEndTurnButtonUntilPlayed();
  setupCardNavigation(currentGame());
  updateAnimationSpeed(gameOver, SpeedReset::afterQueued);
  lockUntilPlayed(InputLock::play);
}

void updateAnimationSpeed(GameOver gameOver, SpeedReset reset) {
  MODDABLE(updateAnimationSpeed, gameOver, reset);
  const int index = isAutoPlayActive() ? engine().autoplaySpeed04 : engine().animationSpeed04;
  // Returning here leaves the speed as it stands and queues no reset. Indexes 0 and 1 go on, since
  // they are slower than normal anyway.
  if (index >= normalSpeedIndex && gameOver == GameOver::yes && isFinishSavoured(currentGame())) {
    return;
  }
  rkSetAnimationSpeed(speedFactor(index));
  if (reset == SpeedReset::afterQueued) rkExecuteCode([] { rkSetAnimationSpeed(1); });
}

void clearAllTransitions() {
  MODDABLE(clearAllTransitions);
  rnTransitionClear();
  rkSetAnimationSpeed(1);
  // The steps that would have unlocked input went with the queue, so the locks would otherwise
  // stay.
  engine().lockInput.clear();
  rkLog("INPUTLOCKs CLEAR");
}

void describe(Enumerators<SpeedReset>& resets) {
  resets.asFlag();
  resets.add("none", SpeedReset::none);
  resets.add("afterQueued", SpeedReset::afterQueued);
}

}  // namespace marrowick
