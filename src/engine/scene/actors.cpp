/*
 * Adds to the plain scene operations what needs more than one call: defaults, handlers to unhook,
 * walks through the tree and a change of origin. Changes to an actor's picture also trigger the
 * debugger. The remaining functions build on the forwarded operations, so they work on the same
 * installed `Scene`.
 */
#include "engine/scene/actors.h"

#include "core/debugger.h"
#include "core/installed.h"
#include "core/scripting/moddable.h"
#include "engine/engine.h"
#include "engine/input/event_handlers.h"

namespace marrowick {
namespace {

// Scripts name the animation and the frame; a picture is frame 0 of "idle", and the only one used.

void setFrameRect(ActorId actor, std::string_view animation, int frame, Rectangle source) {
  // Installed under the public name but with the scripts' longer list of arguments. The animation
  // and the frame reach a mod, and are not passed on to the scene.
  MODDABLE_AS("rkSetImageRect", setFrameRect, actor, animation, frame, source);
  current<Scene>().setImageRect(actor, source);
  triggerDebug();
}

FoundRectangle getFrameRect(ActorId actor, std::string_view animation, int frame) {
  MODDABLE_AS("rkGetImageRect", getFrameRect, actor, animation, frame);
  return current<Scene>().imageRect(actor);
}

}  // namespace

void rkSetImage(ActorId actor, std::string_view image, const ImageOptions& options) {
  MODDABLE(rkSetImage, actor, image, options);
  current<Scene>().setImage(actor, image, options);
  triggerDebug();
}

void rkSetImageRect(ActorId actor, Rectangle source) {
  setFrameRect(actor, "idle", 0, source);
}

FoundRectangle rkGetImageRect(ActorId actor) {
  return getFrameRect(actor, "idle", 0);
}

std::string rkGetActorString(ActorId actor, std::string_view key, std::string_view fallback) {
  MODDABLE(rkGetActorString, actor, key, fallback);
  return rnGetActorString(actor, key).value_or(std::string(fallback));
}

void rkRemoveChildren(ActorId actor) {
  MODDABLE(rkRemoveChildren, actor);
  // The handlers go first, while the children can still be listed.
  forEachChild(actor, unhookEvents);
  rnRemoveChildren(actor);
}

void forEachChild(ActorId actor, const std::function<void(ActorId)>& visit) {
  MODDABLE(forEachChild, actor, visit);
  // Checked before the children are counted, so an empty function throws even for an actor without
  // children.
  if (!visit) throw ScriptError("it is given no function to visit the children with");
  // The count is taken once, before any visit, and only direct children are visited. An index that
  // yields no actor is skipped.
  const int count = rkGetChildrenCount(actor);
  for (int index = 0; index < count; ++index) {
    if (const ActorId child = rkGetChild(actor, index)) visit(child);
  }
}

Point getCumulativePosition(ActorId actor) {
  MODDABLE(getCumulativePosition, actor);
  // Starts half a window up and left, then adds each position up to the root. In a window of 1920
  // by 1080, a root at (960, 540) cancels the start and gives (0, 0).
  Point sum{-engine().screenW / 2.0, -engine().screenH / 2.0};
  for (; actor; actor = rkGetParent(actor)) sum = sum + rkGetPosition(actor);
  return sum;
}

ActorId addImageActor1080p(ActorId parent, std::string_view image, Point position) {
  MODDABLE(addImageActor1080p, parent, image, position);
  const ActorId actor = rkCreateActor(parent, image);
  rkSetImage(actor, image, topLeft);
  // Positions count from the centre, so half the design size is taken off: at 1920 by 1080, (0, 0)
  // becomes (-960, -540).
  rkSetPosition(actor, position - Point{designSize.w, designSize.h} * 0.5);
  return actor;
}

}  // namespace marrowick
