/*
 * Plays queued steps over the frames that follow. Each queuing method builds a step, and
 * State::add puts it into the innermost open group of the target track. Advance moves the shared
 * clock on, plays the main track and then each actor's list. Code steps that are reached are not
 * run on the spot: they gather in the track's `due` and run between two passes over the steps, so
 * they may queue, clear or finish steps without disturbing a pass that is under way.
 */
#include "platform/scene/timeline.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <utility>

#include <fmt/core.h>

#include "core/scripting/value.h"
#include "platform/scene/scene.h"
#include "platform/scene/steps.h"

namespace marrowick {
namespace {

// In seconds of real time, before the speed is applied.
constexpr double longestFrame = 0.1;

/// Code that keeps queuing more code with no time between is taken up again in the next frame.
constexpr int mostPassesPerFrame = 10'000;

/// The main sequence, or the list of one actor.
struct Track {
  std::shared_ptr<SequenceGroup> steps = std::make_shared<SequenceGroup>();
  // Code steps that were reached or finished but have not run yet. A track that still holds some
  // is not idle, even with no steps left.
  DueCode due;
  double start = 0;

  bool isIdle() const { return steps->isEmpty() && due.empty(); }
};

// One entry of the stack of open groups and lists. The track is kept beside the group because
// clear() may take the group away while the entry waits for its `end`.
struct Target {
  std::shared_ptr<Track> track;
  std::shared_ptr<Group> group;  ///< Null for the track's own sequence.
  std::size_t serial = 0;
};

/// Notes, for its lifetime, which track's code is running.
class Running {
 public:
  // The outer value is put back on destruction, so it also returns when the code throws.
  Running(const Track*& running, const Track* track)
      : running_(running), outer_(std::exchange(running, track)) {}
  ~Running() { running_ = outer_; }
  Running(const Running&) = delete;
  Running& operator=(const Running&) = delete;

 private:
  const Track*& running_;
  const Track* outer_;
};

// The clamp matters when progress leaves the range 0 to 1: from 200 to 255 at 1.2 gives 266, which
// is held at 255. Halfway from 0 to 255 is 127.5, rounded to 128.
int mix(int from, int to, double progress) {
  return static_cast<int>(std::lround(std::clamp(std::lerp(from, to, progress), 0.0, 255.0)));
}

}  // namespace

struct Timeline::State {
  Scene& scene;
  double now = 0;
  double speed = 1;
  bool longRunning = false;

  std::shared_ptr<Track> main = std::make_shared<Track>();
  std::map<ActorId, std::shared_ptr<Track>> lists;

  ActorId actor;
  const Track* runningCode = nullptr;
  std::vector<Target> targets;
  // The serial of the newest target. Closing does not lower it, so serials rise towards the back
  // of `targets` and a mark stays meaningful.
  std::size_t opened = 0;

  // The reference may point into `targets`, so it is good only until that changes.
  const std::shared_ptr<Track>& targetTrack() const {
    return targets.empty() ? main : targets.back().track;
  }

  void add(std::shared_ptr<Step> step) {
    Track& track = *targetTrack();
    // A track that had run empty starts afresh now; with its old start, the new step would seem to
    // have begun long ago.
    if (track.steps->isEmpty()) track.start = now;
    const bool inGroup = !targets.empty() && targets.back().group;
    (inGroup ? *targets.back().group : *track.steps).add(std::move(step));
  }

  void open(const std::shared_ptr<Group>& group) {
    // The group is added before it becomes a target, or it would be put into itself.
    add(group);
    group->setOpen(true);
    targets.push_back({targetTrack(), group, ++opened});
  }

  // Needs at least one open target; the callers see to that.
  void close() {
    if (targets.back().group) targets.back().group->setOpen(false);
    targets.pop_back();
  }

  void closeAll() {
    while (!targets.empty()) close();
  }

  /// Queues a change of the current actor. `begin` gives the function that applies it.
  template <class Begin>
  void change(Tween tween, Begin begin) {
    // The actor is fixed when the step is queued, so a later setActor does not redirect it.
    // `begin` is handed over uncalled, so that start values such as `from` are read when the step
    // begins and not when it is queued.
    add(std::make_shared<Change>(
        tween, [&on = scene, who = actor, begin]() -> Change::Apply { return begin(on, who); }));
  }

  template <class Action>
  void instant(Action action) {
    change(atOnce, [action](Scene& on, ActorId who) {
      return [action, &on, who](double) { action(on, who); };
    });
  }

  /// Takes the track by value, since its code may remove it from the timeline.
  void play(std::shared_ptr<Track> track) {
    // Due code may queue steps that take no time, and those may make more code due, so both are
    // repeated until a pass brings up no code. Code left over from finish() runs first.
    for (int pass = 0; pass < mostPassesPerFrame; ++pass) {
      runDueCode(*track);
      track->steps->play(track->start, now, track->due);
      track->steps->dropPlayedSteps();
      if (track->due.empty()) return;
    }
  }

  void runDueCode(Track& track) {
    while (!track.due.empty()) {
      // Taken out of the queue before it runs, since the code may clear this very track and its
      // queue with it.
      const CodeStep code = std::move(track.due.front());
      track.due.pop_front();
      {
        const Running running(runningCode, &track);
        code();
      }
      // What the code left open is closed, so the next code step also starts out targeting the
      // main sequence, even when it belongs to an actor's list.
      closeAll();
    }
  }

  // Only collects the code and runs none, so finishAll can walk through the lists without code
  // adding to them.
  void finish(Track& track) const {
    track.steps->finish(now, track.due);
    track.steps->dropPlayedSteps();
  }
};

Timeline::Timeline(Scene& scene) : state_(new State{scene}) {}

Timeline::~Timeline() = default;

void Timeline::advance(double seconds) {
  State& state = *state_;
  state.closeAll();
  // The cap comes before the speed: a stall of 2 seconds at speed 3 plays 0.3 seconds, or 6 when
  // long running is allowed.
  const double played =
      (state.longRunning ? seconds : std::min(seconds, longestFrame)) * state.speed;
  state.now += played;
  state.scene.advanceAnimations(played);

  // The main sequence goes first, so what its code puts into actors' lists starts in the same
  // frame.
  state.play(state.main);
  // Code may add lists meanwhile; only this loop takes any away.
  for (auto list = state.lists.begin(); list != state.lists.end();) {
    const auto& [actor, track] = *list;
    // A list whose actor is gone is dropped unplayed, along with its code.
    const bool exists = state.scene.exists(actor);
    if (exists) state.play(track);
    // The next list is looked up after playing, so one that was added further on in the map is
    // still reached in this frame; one added before this place waits for the next.
    list = exists && !track->isIdle() ? std::next(list) : state.lists.erase(list);
  }
}

void Timeline::setSpeed(double factor) {
  constexpr double fastest = 1000;
  // At 0 the clock stands still. Negative factors also become 0, so time does not run backwards.
  state_->speed = std::clamp(factor, 0.0, fastest);
}

double Timeline::speed() const {
  return state_->speed;
}

bool Timeline::isIdle() const {
  return state_->main->isIdle();
}

bool Timeline::isRunningMainCode() const {
  return state_->runningCode && state_->runningCode == state_->main.get();
}

void Timeline::setActor(ActorId actor) {
  state_->actor = actor;
}

// Stops at the first target on the main track, so groups opened there stay open. With a main
// group, an actor's list and a parallel group open in that order, the last two are closed.
void Timeline::targetMain(ActorId actor) {
  while (state_->targetTrack() != state_->main) state_->close();
  if (actor) setActor(actor);
}

void Timeline::targetActor(ActorId actor) {
  std::shared_ptr<Track>& list = state_->lists[actor];
  if (!list) list = std::make_shared<Track>();
  // The null group sends steps to the list's own sequence, even if a group of the same actor is
  // open further out.
  state_->targets.push_back({list, nullptr, ++state_->opened});
  setActor(actor);
}

void Timeline::openSequence() {
  state_->open(std::make_shared<SequenceGroup>());
}

void Timeline::openParallel() {
  state_->open(std::make_shared<ParallelGroup>());
}

void Timeline::openRepeat(int count) {
  // Finishing the transitions at once plays every round, so a count must be one that can be played.
  constexpr int mostRounds = 10000;
  // Refused before anything is opened, so the targets stay as they were.
  if (count < 0 || count > mostRounds) {
    throw ScriptError(fmt::format(
        "a transition repeats for ever with a count of 0, or 1 to {} times, and not {} times",
        mostRounds, count));
  }
  state_->open(std::make_shared<SequenceGroup>(count));
}

void Timeline::end() {
  if (!state_->targets.empty()) state_->close();
}

std::size_t Timeline::openGroups() const {
  return state_->targets.size();
}

std::size_t Timeline::mark() const {
  return state_->opened;
}

void Timeline::closeSince(std::size_t mark) {
  while (!state_->targets.empty() && state_->targets.back().serial > mark) state_->close();
}

void Timeline::wait(double seconds) {
  state_->change(seconds, [](Scene&, ActorId) { return [](double) {}; });
}

void Timeline::moveTo(Point position, Tween tween, Axis axis) {
  state_->change(tween, [=](Scene& scene, ActorId actor) {
    return [=, &scene, from = scene.position(actor)](double progress) {
      // The position is read anew each time and only the chosen axis is replaced, so a move along
      // the other axis can run beside this one.
      Point at = scene.position(actor);
      if (axis != Axis::y) at.x = std::lerp(from.x, position.x, progress);
      if (axis != Axis::x) at.y = std::lerp(from.y, position.y, progress);
      scene.setPosition(actor, at);
    };
  });
}

// Moves and turns by an amount add up with others that run beside them.

void Timeline::moveBy(Point offset, Tween tween) {
  state_->change(tween, [=](Scene& scene, ActorId actor) {
    return [=, &scene, done = 0.0](double progress) mutable {
      // Only the progress since the last call is applied: an offset of 100 at progress 0.25 and
      // then 0.6 moves by 25 and then 35.
      const double share = progress - std::exchange(done, progress);
      scene.setPosition(actor, scene.position(actor) + offset * share);
    };
  });
}

void Timeline::rotateBy(double degrees, Tween tween) {
  state_->change(tween, [=](Scene& scene, ActorId actor) {
    return [=, &scene, done = 0.0](double progress) mutable {
      const double share = progress - std::exchange(done, progress);
      scene.setRotation(actor, scene.rotation(actor) + degrees * share);
    };
  });
}

void Timeline::rotateTo(double degrees, Tween tween) {
  state_->change(tween, [=](Scene& scene, ActorId actor) {
    return [=, &scene, from = scene.rotation(actor)](double progress) {
      // Blends the plain numbers and does not look for the shorter way round: from 350 to 10 it
      // turns back by 340 degrees.
      scene.setRotation(actor, std::lerp(from, degrees, progress));
    };
  });
}

void Timeline::scaleTo(Scale scale, Tween tween) {
  state_->change(tween, [=](Scene& scene, ActorId actor) {
    return [=, &scene, from = scene.scale(actor)](double progress) {
      scene.setScale(actor,
                     {std::lerp(from.x, scale.x, progress), std::lerp(from.y, scale.y, progress)});
    };
  });
}

void Timeline::colorTo(Color color, Tween tween) {
  state_->change(tween, [=](Scene& scene, ActorId actor) {
    return [=, &scene, from = scene.color(actor)](double progress) {
      scene.setColor(actor, {mix(from.r, color.r, progress), mix(from.g, color.g, progress),
                             mix(from.b, color.b, progress), mix(from.a, color.a, progress)});
    };
  });
}

void Timeline::setVisible(bool visible) {
  state_->instant([=](Scene& scene, ActorId actor) { scene.setVisible(actor, visible); });
}

void Timeline::shift(int delta) {
  state_->instant([=](Scene& scene, ActorId actor) { scene.stack(actor, delta); });
}

void Timeline::remove() {
  // Waits its turn like other steps. Once the scene no longer has the actor, advance drops the
  // actor's list.
  state_->instant([](Scene& scene, ActorId actor) { scene.remove(actor); });
}

void Timeline::execute(CodeStep step) {
  // An empty function is not queued, since calling it would throw.
  if (step) state_->add(std::make_shared<Code>(std::move(step)));
}

void Timeline::clear() {
  const std::shared_ptr<Track> track = state_->targetTrack();
  *track = {};
  // The groups that are open went with the rest; what is queued from here on must not.
  for (Target& target : state_->targets) {
    // The entry itself stays, so the `end` that belongs to it still closes it and not a target
    // further out.
    if (target.track == track) target.group = nullptr;
  }
}

void Timeline::finishActor(ActorId actor) {
  // Looked up with find, so an actor without a list does not get an empty one.
  if (const auto list = state_->lists.find(actor); list != state_->lists.end()) {
    state_->finish(*list->second);
  }
  setActor(actor);
}

void Timeline::finishAll() {
  state_->finish(*state_->main);
  for (const auto& [actor, track] : state_->lists) state_->finish(*track);
}

void Timeline::allowLongRunning(bool allow) {
  state_->longRunning = allow;
}

}  // namespace marrowick
