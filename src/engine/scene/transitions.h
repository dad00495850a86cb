// Queuing what is to be seen. "platform/scene/timeline.h" explains the timeline.
//
//   rkSetActor(card);
//   const Sequence flight;
//   {
//     const Parallel together;
//     rkMoveTo({0, 0}, 0.2);
//     rkScaleTo(1.2, {0.2, Interpolation::easeOutBack});
//   }
//   rkExecuteCode([card] { showCost(card); });

#pragma once

#include <optional>
#include <string>

#include "engine/forward.h"
#include "platform/scene/timeline.h"

namespace marrowick {

FORWARD(rkSetActor, Timeline::setActor);
FORWARD(rnSetActor, Timeline::setActor);
FORWARD(rkTransition, Timeline::targetMain);
FORWARD(rkTransitionWithReset, Timeline::finishActor);
FORWARD(rkAllTransitionsInstant, Timeline::finishAll);
FORWARD(rnTransitionClear, Timeline::clear);
FORWARD(rnTransitionAllowLongRunning, Timeline::allowLongRunning);
FORWARD(rkSetAnimationSpeed, Timeline::setSpeed);

// For scripts. In C++ a group is a `Sequence` or a `Parallel`, and closes itself.
FORWARD(rkTransitionSequence, Timeline::openSequence);
FORWARD(rkTransitionParallel, Timeline::openParallel);
FORWARD(rnActorTransition, Timeline::targetActor);
FORWARD(rnTransitionRepeat, Timeline::openRepeat);
FORWARD(rkTransitionEnd, Timeline::end);
FORWARD(rnTransitionEnd, Timeline::end);

FORWARD(rkWait, Timeline::wait);
FORWARD(rkMoveBy, Timeline::moveBy);
FORWARD(rkRotateTo, Timeline::rotateTo);
FORWARD(rkRotateBy, Timeline::rotateBy);
FORWARD(rkScaleTo, Timeline::scaleTo);
FORWARD(rkColor, Timeline::colorTo);
FORWARD(rkTransitionVisible, Timeline::setVisible);
FORWARD(rkShift, Timeline::shift);
/// Only for an actor that never had handlers; any other goes by `transitionRemoveActor`.
FORWARD(rnRemove, Timeline::remove);

void rkMoveTo(Point position, Tween tween, std::optional<Axis> axis = {});

void rkExecuteCode(CodeStep step);

/// Runs the code steps that scripts queue as a text. The application installs it.
struct CodeTextRunner {
  std::function<void(const std::string& text)> run;
};

/// Closes, at the end of its scope, every group that was opened during its life.
class GroupScope {
 public:
  GroupScope();
  ~GroupScope();
  GroupScope(const GroupScope&) = delete;
  GroupScope& operator=(const GroupScope&) = delete;

 private:
  std::size_t mark_;
};

/// The steps queued in its scope run one after another.
struct Sequence : GroupScope {
  Sequence() { rkTransitionSequence(); }
};

/// The steps queued in its scope start together, and the group lasts as long as the longest.
struct Parallel : GroupScope {
  Parallel() { rkTransitionParallel(); }
};

using QueueSteps = std::function<void()>;

/// Adds steps to the actor's own list, which plays beside the main sequence.
void actorTransition(ActorId actor, const QueueSteps& fill);
/// The same, after dropping what was on the list. Without `fill` it only stops the actor.
void actorTransitionWithClear(ActorId actor, const QueueSteps& fill = {});

inline constexpr int forever = 0;
void repeatTransition(ActorId actor, int count, const QueueSteps& fill);

/// Takes the actor's handlers away now, and the actor itself when the timeline gets there.
void transitionRemoveActor(ActorId actor);
void transitionRotateTo(ActorId actor, double degrees, Tween tween);
void transitionVisible(ActorId actor, bool visible);
/// A visibility step at the current position of the main sequence. Code that the main sequence is
/// running stands at that position, so there the change is made at once: queued, it would wait for
/// everything queued since.
void transitionVisibleHere(ActorId actor, bool visible);

// These queue a step for the current actor only if `actor` is not, at this moment, as wanted.
void moveActorTo(ActorId actor, Point position, Tween tween);
void scaleActorTo(ActorId actor, Scale scale, Tween tween);
void rotateActorTo(ActorId actor, double degrees, Tween tween);

}  // namespace marrowick
