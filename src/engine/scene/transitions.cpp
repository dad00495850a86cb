/*
 * Queues steps on the current Timeline, which plays them later. Groups rest on GroupScope: it
 * marks the timeline when built and closes what was opened since when destroyed, so nested helpers
 * leave their caller's groups open. The actor lists are built on actorTransition, while the rotate
 * and visibility helpers first make their actor current.
 */
#include "engine/scene/transitions.h"

#include "core/debugger.h"
#include "core/installed.h"
#include "core/scripting/moddable.h"
#include "engine/input/event_handlers.h"
#include "engine/scene/actors.h"

namespace marrowick {
namespace {

void executeCode(std::variant<std::string, CodeStep> code) {
  MODDABLE_AS("rkExecuteCode", executeCode, code);
  if (const auto* text = std::get_if<std::string>(&code)) {
    // The step runs later, so it owns a copy of the text. The runner is looked up at that time
    // too.
    current<Timeline>().execute([text = *text] { current<CodeTextRunner>().run(text); });
  } else {
    current<Timeline>().execute(std::get<CodeStep>(std::move(code)));
  }
  triggerDebug();
}

}  // namespace

void rkMoveTo(Point position, Tween tween, std::optional<Axis> axis) {
  MODDABLE(rkMoveTo, position, tween, axis);
  current<Timeline>().moveTo(position, tween, axis.value_or(Axis::both));
  triggerDebug();
}

void rkExecuteCode(CodeStep step) {
  executeCode(std::move(step));
}

// A base is built before the body of the derived constructor runs, so the mark of a Sequence or
// Parallel lies before the group that it opens.
GroupScope::GroupScope() : mark_(current<Timeline>().mark()) {}

GroupScope::~GroupScope() {
  current<Timeline>().closeSince(mark_);
}

void actorTransition(ActorId actor, const QueueSteps& fill) {
  MODDABLE(actorTransition, actor, fill);
  const GroupScope scope;
  rnActorTransition(actor);
  if (fill) fill();
}

void actorTransitionWithClear(ActorId actor, const QueueSteps& fill) {
  MODDABLE(actorTransitionWithClear, actor, fill);
  // The clearing is a fill of its own, whose group is closed before the new steps open theirs.
  actorTransition(actor, rnTransitionClear);
  actorTransition(actor, fill);
}

void repeatTransition(ActorId actor, int count, const QueueSteps& fill) {
  MODDABLE(repeatTransition, actor, count, fill);
  actorTransition(actor, [&] {
    // Opened inside the actor's list; the scope in actorTransition closes both.
    rnTransitionRepeat(count);
    if (fill) fill();
  });
}

void transitionRemoveActor(ActorId actor) {
  MODDABLE(transitionRemoveActor, actor);
  // Done at once, so the actor gets no more events while its removal waits in the queue.
  unhookEvents(actor);
  rnSetActor(actor);
  rnRemove();
}

void transitionRotateTo(ActorId actor, double degrees, Tween tween) {
  MODDABLE(transitionRotateTo, actor, degrees, tween);
  rkSetActor(actor);
  rkRotateTo(degrees, tween);
}

void transitionVisible(ActorId actor, bool visible) {
  MODDABLE(transitionVisible, actor, visible);
  rkSetActor(actor);
  rkTransitionVisible(visible);
}

void transitionVisibleHere(ActorId actor, bool visible) {
  if (current<Timeline>().isRunningMainCode()) {
    rkSetVisible(actor, visible);
  } else {
    transitionVisible(actor, visible);
  }
}

void moveActorTo(ActorId actor, Point position, Tween tween) {
  MODDABLE(moveActorTo, actor, position, tween);
  // The check reads the position now, not after the steps already queued. rkMoveTo takes no actor,
  // so the caller must have made this one current.
  if (rkGetPosition(actor) != position) rkMoveTo(position, tween);
}

void scaleActorTo(ActorId actor, Scale scale, Tween tween) {
  MODDABLE(scaleActorTo, actor, scale, tween);
  if (rkGetScale(actor) != scale) rkScaleTo(scale, tween);
}

void rotateActorTo(ActorId actor, double degrees, Tween tween) {
  MODDABLE(rotateActorTo, actor, degrees, tween);
  if (rkGetRotationAngle(actor) != degrees) rkRotateTo(degrees, tween);
}

}  // namespace marrowick
