// The queue of everything that moves. Game logic runs at once and queues what is to be seen of it;
// the timeline plays that out over the following frames.
//
// There is one main sequence, and beside it one list for each actor. Steps go into the innermost
// open group of whichever of these is the target, and act on the current actor.

#pragma once

#include <functional>
#include <memory>

#include "core/geometry.h"
#include "core/ids.h"
#include "platform/scene/easing.h"

namespace marrowick {

class Scene;

/// Code that runs when the timeline reaches it, never in the middle of other code. It captures
/// values: what a pointer or a reference leads to may be gone by then.
using CodeStep = std::function<void()>;

class Timeline {
 public:
  explicit Timeline(Scene& scene);
  ~Timeline();

  /// Plays `seconds` of real time. Groups that were left open are closed first.
  void advance(double seconds);

  void setSpeed(double factor);
  double speed() const;

  /// Whether the main sequence has played to its end.
  bool isIdle() const;
  /// Whether the code running now is a step of the main sequence. The main sequence then stands at
  /// that step, while what the code queues there goes behind everything queued since.
  bool isRunningMainCode() const;

  // Where steps go.

  void setActor(ActorId actor);
  /// Returns to the main sequence, and makes `actor` current unless it is none.
  void targetMain(ActorId actor);
  /// Targets the actor's own list until the matching `end`, and makes the actor current.
  void targetActor(ActorId actor);
  void openSequence();
  void openParallel();
  /// 0 repeats for ever; a count above 10000 is refused.
  void openRepeat(int count);
  /// Closes the innermost group, or else the actor's list. With neither open it does nothing.
  void end();

  /// The groups and lists that are open. Code that hands control back should leave none.
  std::size_t openGroups() const;
  /// For groups that close by scope: `closeSince` closes what was opened after `mark` was taken.
  std::size_t mark() const;
  void closeSince(std::size_t mark);

  // Steps.

  void wait(double seconds);
  void moveTo(Point position, Tween tween, Axis axis);
  void moveBy(Point offset, Tween tween);
  void rotateTo(double degrees, Tween tween);
  void rotateBy(double degrees, Tween tween);
  void scaleTo(Scale scale, Tween tween);
  void colorTo(Color color, Tween tween);
  void setVisible(bool visible);
  void shift(int delta);
  void remove();
  void execute(CodeStep step);

  // Cutting short.

  /// Drops the steps of the target: the actor's list, or the main sequence.
  void clear();
  /// Completes the actor's own list at once, and makes the actor current.
  void finishActor(ActorId actor);
  /// Completes everything at once but endless repeats, which go on. The code steps on the way are
  /// not lost: they run, in order, at the next `advance`.
  void finishAll();

  /// While this is off, a frame that took long counts as a short one, so that a stall does not
  /// swallow an animation.
  void allowLongRunning(bool allow);

 private:
  struct State;
  std::unique_ptr<State> state_;
};

}  // namespace marrowick
