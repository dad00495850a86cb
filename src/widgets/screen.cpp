/*
 * Empties screen roots for rebuilding, moves them in and out of sight, and passes keys and focus
 * from one screen to the next. Each showing or hiding first clears the root's own transitions, so
 * the latest request wins. The key handler and the focus are shared by all screens and takeInput
 * overwrites them, so a screen that wants to give them back must call WayBack::fromHere before it.
 */
#include "widgets/screen.h"

#include "core/scripting/moddable.h"
#include "engine/engine.h"
#include "engine/input/keyboard.h"
#include "engine/input/links.h"
#include "engine/scene/actors.h"
#include "engine/scene/transitions.h"
#include "widgets/inspection.h"

namespace marrowick {
namespace {

// Must run inside a transition block: both steps join the queue, and so wait for the slide or
// pause queued before them.
void queuePuttingAway() {
  rkTransitionVisible(false);
  rkShift(toBottom);
}

}  // namespace

ActorId screenRoot(ScreenId screen) {
  return engine().screens[screen].actorID;
}

ActorId resetScreen(ScreenId screen, const ScreenSetup& setup) {
  endInspection();
  const ActorId root = screenRoot(screen);
  clearLinks(root);
  rkRemoveChildren(root);
  // Without a backdrop the root keeps the picture it already has.
  if (!setup.backdrop.empty()) rkSetImage(root, setup.backdrop);
  hookHandlers(root, {.onMouseWheel = setup.onMouseWheel, .also = Event::blockSiblings});
  return root;
}

ActorId createModalLayer(ActorId parent, std::string_view name) {
  const ActorId layer = rkCreateActor(parent, name);
  rkHookEvents(layer, Event::blockSiblings);
  return layer;
}

void raiseScreen(ActorId root) {
  // Also drops the hiding that an unfinished slideOut has queued, which would otherwise put the
  // raised screen away again.
  actorTransitionWithClear(root);
  rkSetPosition(root, {});
  rkSetVisible(root, true);
  rkStackInstant(root, toTop);
}

void slideIn(ActorId root, Point from, Tween tween) {
  raiseScreen(root);
  // Comes after raiseScreen, which places the root at the origin. From offscreen::above it then
  // travels from y -1440 to 0.
  rkSetPosition(root, from);
  actorTransition(root, [&] { rkMoveTo({}, tween); });
}

void hideScreen(ActorId root) {
  MODDABLE(hideScreen, root);
  actorTransitionWithClear(root);
  rkSetVisible(root, false);
  rkStackInstant(root, toBottom);
}

void slideOut(ActorId root, Point to, Tween tween) {
  actorTransitionWithClear(root, [&] {
    rkMoveTo(to, tween);
    queuePuttingAway();
  });
}

void hideScreenOnceCovered(ActorId root) {
  actorTransitionWithClear(root, [] {
    rkWait(0.3);
    queuePuttingAway();
  });
}

void takeInput(ActorId focus, KeyHandler keyDown, bool isKeyboard) {
  endInspection();
  keyboard().keyDown = std::move(keyDown);
  if (!focus) return;
  // Links that the actor already has are left as they are.
  links().try_emplace(focus);  // A screen's only button has none, and would be taken for lost.
  setInputFocus(focus, isKeyboard);
}

KeyHandler backOnlyKeys(EventHandler goBack) {
  return [goBack = std::move(goBack)](KeyAction action) {
    if (isCancel(action)) {
      goBack(keyboardClick());
    } else {
      keyboardNavigation(action);
    }
  };
}

WayBack WayBack::fromHere() {
  return {inputFocus(), keyboard().keyDown};
}

bool WayBack::restore(bool isKeyboard) const {
  endInspection();
  keyboard().keyDown = handlerBeforeEntry;
  // An actor can outlast its links, so both are checked. When this fails the keys are back all the
  // same, but the caller has to choose a focus.
  const bool canFocus = rkActorExists(focusBeforeEntry) && links().contains(focusBeforeEntry);
  if (canFocus) changeInputFocus(focusBeforeEntry, isKeyboard);
  return canFocus;
}

void describe(Fields<WayBack>& fields) {
  fields.add("focusBeforeEntry", &WayBack::focusBeforeEntry);
  fields.add("handlerBeforeEntry", &WayBack::handlerBeforeEntry);
}

void describe(Enumerators<Entrance>& entrances) {
  entrances.asFlag();
  entrances.add("inPlace", Entrance::inPlace);
  entrances.add("slidingIn", Entrance::slidingIn);
}

}  // namespace marrowick
