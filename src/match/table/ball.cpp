/*
 * Queues the flight of a shot's ball, from its hidden start on the shot's card to an assist, a
 * block, a foul or a basket. The ball is a child of the card while it rests and of the card layer
 * while it flies, so each flight begins by changing its parent and restating its position.
 * `createShotBall` must come first, because the others move the actor that it made. An assist
 * hands the ball back to the shot's card, ready for the next answer; the other endings remove it.
 */
#include "match/table/ball.h"

#include "core/scripting/moddable.h"
#include "engine/engine.h"
#include "engine/scene/actors.h"
#include "engine/scene/shake.h"
#include "engine/scene/transitions.h"
#include "match/match_screen.h"
#include "rules/match/game.h"
#include "rules/match/sounds.h"
#include "widgets/picture.h"

namespace marrowick {
namespace {

constexpr Point onCard{0, BallGfxY};
constexpr double arcSeconds = 0.6;
constexpr double knockSeconds = 0.4;
constexpr double fullTurn = 360;
constexpr double stoppedSpin = -200;

/// A card that has not been activated is the played one, in the centre.
Point slotOf(const Card& card) {
  return card.activationPosition.value_or(Point());
}

// `rkSetParent` acts at once. Wrapped like this it waits for its turn, so the ball does not change
// parents while earlier steps are still moving it.
void queueParent(ActorId ball, ActorId parent) {
  rkExecuteCode([ball, parent] { rkSetParent(ball, parent); });
}

/// Takes the ball off the shot's card without moving it, and makes it current.
void release(ActorId ball, const Card& shot) {
  queueParent(ball, matchScreen().cardLayer);
  rkSetActor(ball);
  // A position counts from the parent. On a card at x 300 the ball stood at x 0, and on the layer
  // the same spot is x 300.
  rkMoveTo({slotOf(shot).x, BallGfxY}, atOnce);
  rkTransitionVisible(true);
  rkShift(toTop);
}

void arcTo(Point target, double rise, double spin) {
  const Parallel together;
  rkMoveTo(target, arcSeconds, Axis::x);
  rkRotateBy(spin, arcSeconds);
  // Nested in the parallel group, so the rise and the fall together take as long as the sideways
  // move. Smaller y is higher, and the rise counts from the target: with a target y of 10 and a
  // rise of 230 the ball turns at -220. The 0 for x is ignored, as that move is for y alone.
  const Sequence upAndDown;
  rkMoveTo({0, target.y - rise}, {arcSeconds / 2, Interpolation::sinOut}, Axis::y);
  rkMoveTo(target, {arcSeconds / 2, Interpolation::sinIn}, Axis::y);
}

/// Half an arc: its rise with `sinOut`, its fall with `sinIn`.
void curveTo(Point target, Interpolation vertical, double spin) {
  const Parallel together;
  rkMoveTo(target, {knockSeconds, vertical}, Axis::y);
  rkMoveTo(target, knockSeconds, Axis::x);
  rkRotateBy(spin, knockSeconds);
}

/// The ball gets as far as `height` above the defender, and the sound of its pass is called off.
void stopShot(const Card& defender, const Card& shot, double height) {
  release(currentGame().action.ballID, shot);
  curveTo(slotOf(defender) - Point{0, height}, Interpolation::sinOut, stoppedSpin);
  // Set at once and not queued, so a pass whose sound is still waiting finds it set when its turn
  // comes.
  engine().blockAssistSFX = true;
}

}  // namespace

void createShotBall(Card& shot) {
  MODDABLE(createShotBall, shot);
  // A position that the card already has is kept.
  if (!shot.activationPosition) shot.activationPosition = onCard;
  currentGame().action.ballID =
      createPicture(shot.actorID, "ball", {.at = onCard, .visible = false});
}

void animateAssist(const Card& pass, const Card& shot) {
  MODDABLE(animateAssist, pass, shot);
  constexpr double rise = 80;
  const ActorId ball = currentGame().action.ballID;
  const Point start = slotOf(pass) + onCard;
  rkSetParent(ball, matchScreen().cardLayer);
  rkSetPosition(ball, start);

  const Sequence flight;
  transitionVisible(ball, true);
  rkShift(toTop);
  arcTo({slotOf(shot).x, start.y}, rise, fullTurn);
  // Lets this pass be heard, unless a block or a foul sets the flag again before the sound is due.
  engine().blockAssistSFX = false;
  sfx("ballH.wav", "Engine.blockAssistSFX");
  queueParent(ball, shot.actorID);
  // The card is the parent again, so the position has to be given relative to it.
  rkMoveTo(onCard, atOnce);
}

void animateBlock(const Card& block, const Card& shot) {
  MODDABLE(animateBlock, block, shot);
  constexpr double height = 190;
  constexpr Point intoTheStands{1300, -600};
  const Sequence flight;
  stopShot(block, shot, height);
  rkExecuteCode(shakeLeftRight);
  sfx("ballC.wav");
  rkMoveTo(intoTheStands, knockSeconds);
  // Removes the current actor, which is still the ball that `release` chose.
  rnRemove();
}

void animateFoul(const Card& foul, const Card& shot) {
  MODDABLE(animateFoul, foul, shot);
  constexpr double height = 150;
  constexpr double rollsBy = 960;
  constexpr double belowTheScreen = 600;
  const Sequence flight;
  stopShot(foul, shot, height);
  rkExecuteCode(shakeSmall);
  crowdSfx("07-whistle3clean.wav");
  // Counts from the fouling card: one at x -300 sends the ball to x 660 as it drops out of sight.
  curveTo({slotOf(foul).x + rollsBy, belowTheScreen}, Interpolation::sinIn, fullTurn);
  rnRemove();
}

void animateShotScored(const Card& shot, bool isPlayer, ActorId ballId) {
  MODDABLE(animateShotScored, shot, isPlayer, ballId);
  constexpr Point playerScore{-570, 10};
  constexpr Point enemyScore{-570, -80};
  constexpr double rise = 230;
  constexpr double spin = -600;
  const Sequence flight;
  release(ballId, shot);
  arcTo(isPlayer ? playerScore : enemyScore, rise, spin);
  rnRemove();
}

}  // namespace marrowick
