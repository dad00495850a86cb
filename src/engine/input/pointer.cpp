/*
 * Decides what a raw pointer event means before the scene's handlers hear of it. A left press is
 * normally a click at once; on a swiping touch screen, over something that scrolls, it waits for
 * the release, and a drag in between cancels it. `ignoreNextTouchUp` carries that decision from
 * press through drag to release. Clicks of both kinds end in `handleClickLeft`, and hovers in
 * `handleMouseIn`, which inspection also calls directly.
 */
#include "engine/input/pointer.h"

#include <algorithm>

#include "core/installed.h"
#include "core/scripting/moddable.h"
#include "engine/audio.h"
#include "engine/input/focus.h"
#include "engine/input/keyboard.h"
#include "engine/input/links.h"
#include "engine/input/locks.h"
#include "engine/input/screen_hooks.h"
#include "engine/scene/actors.h"
#include "platform/input/pointer_device.h"

namespace marrowick {
namespace {

constexpr std::string_view defaultClickSound = "ballE3.wav";

bool scrollsBySwiping() {
  return isTouchUI() && !engine().scrollUsingButtons;
}

// In inspection mode real hovers are dropped, because taps stand in for them: `inspect` calls
// `handleMouseIn` itself and so passes by this check.
bool isHoverIgnored() {
  return isInputLocked() || engine().infoVisible;
}

/// Answers whether the tap was used up by inspecting its actor.
bool inspect(const PointerEvent& tap) {
  // Only the first tap of an inspection hides the glow group; moving on to `exploring` keeps later
  // taps from doing it again.
  if (engine().infoVisible == Inspection::justStarted) {
    engine().infoVisible = Inspection::exploring;
    rkSetGroupVisible(glowName, false);
  }
  // A touch screen does not say when a finger leaves an actor. Only the element tapped last stays
  // lit, even one that cannot take the focus.
  if (const ActorId focus = inputFocus(); rkActorExists(focus)) {
    activateGlow(focus, false);
    onEvent(eventHandlers().onMouseOut,
            {.actor = focus, .position = tap.position, .other = tap.actor});
  }
  // The tap on an info button is not used up, so its click handler still runs. The element lit
  // before has already been put out by then.
  if (isInfoButton(tap.actor)) return false;
  handleMouseIn({tap.actor, tap.position, true});
  return true;
}

}  // namespace

void onMouseIn(const PointerEvent& event) {
  MODDABLE(onMouseIn, event);
  if (!isHoverIgnored()) handleMouseIn({event.actor, event.position});
}

void onMouseOut(const PointerEvent& event) {
  MODDABLE(onMouseOut, event);
  if (!isHoverIgnored()) onEvent(eventHandlers().onMouseOut, event);
}

void onMouseWheel(const PointerEvent& event) {
  MODDABLE(onMouseWheel, event);
  keyboard().successfulKeypressCount = 0;
  if (!isInputLocked()) onEvent(eventHandlers().onMouseWheel, event);
}

void onClickLeft(const PointerEvent& event) {
  MODDABLE(onClickLeft, event);
  // No release follows a click that is made by a key.
  const bool waitsForRelease =
      !event.isKeyboard && scrollsBySwiping() && isOnScrollableElement(event.actor);
  // A press that clicks at once must not click again on release, so the release is ignored exactly
  // when the press is handled here.
  engine().ignoreNextTouchUp = !waitsForRelease;
  if (!waitsForRelease) handleClickLeft(event);
}

void onClickRight(const PointerEvent& event) {
  MODDABLE(onClickRight, event);
  keyboard().successfulKeypressCount = 0;
  if (isInputLocked()) return;
  clearTooltips();
  onEvent(eventHandlers().onClickRight, event);
}

void onTouchDrag(const PointerEvent& event) {
  MODDABLE(onTouchDrag, event);
  if (!scrollsBySwiping()) return;
  // The finger has moved, so its release is no tap. The movement goes on as a turn of the wheel,
  // with the horizontal part dropped.
  engine().ignoreNextTouchUp = true;
  onMouseWheel({event.actor, {0, event.position.y}});
}

void onTouchUp(const PointerEvent& event) {
  MODDABLE(onTouchUp, event);
  if (!scrollsBySwiping()) return;
  if (!std::exchange(engine().ignoreNextTouchUp, false)) {
    handleClickLeft({event.actor, event.position, true});
  }
}

void handleMouseIn(const PointerEvent& event) {
  MODDABLE(handleMouseIn, event);
  // The focus moves before the handler runs, and only to an actor with links; any other still gets
  // its hover. The sound depends on the answer of `onEvent`.
  if (links().contains(event.actor)) changeInputFocus(event.actor, event.isKeyboard);
  if (!onEvent(eventHandlers().onMouseIn, {event.actor, event.position})) return;
  rkPlaySound(rkGetActorString(event.actor, hoverSoundKey, ""));
}

void handleClickLeft(const PointerEvent& event) {
  MODDABLE(handleClickLeft, event);
  keyboard().successfulKeypressCount = 0;
  // Auto play is asked first, so that a click can stop it even while input is locked. Such a click
  // does nothing more.
  if (screenHooks().checkStopAutoPlay() || isInputLocked()) return;
  clearTooltips();
  // A click on empty space gets this far, so it too clears the tooltips.
  if (!event.actor) return;
  if (engine().infoVisible && inspect(event)) return;

  // The handler may remove the actor, and its sound with it.
  const std::string sound = rkGetActorString(event.actor, clickSoundKey, defaultClickSound);
  if (onEvent(eventHandlers().onClickLeft, event)) rkPlaySound(sound);
}

bool isInfoButton(ActorId actor) {
  MODDABLE(isInfoButton, actor);
  constexpr ScreenId inspectable[] = {ScreenId::match, ScreenId::deck, ScreenId::pick,
                                      ScreenId::reward};
  // The actor is tested first, so that a click on empty space cannot match a screen whose
  // `infoButton` is null.
  return actor && std::ranges::any_of(inspectable, [actor](ScreenId screen) {
           return engine().screens[screen].infoButton == actor;
         });
}

bool isOnScrollableElement(ActorId actor) {
  MODDABLE(isOnScrollableElement, actor);
  return keyboard().keyDown.isOfScrollableScreen() && !rnIsActorInGroup(actor, fixedButtonsGroup);
}

void clearTooltips() {
  rkRemoveChildren(engine().tooltipLayer);
}

void rnTriggerMouseMove() {
  MODDABLE(rnTriggerMouseMove);
  current<PointerDevice>().renewHover();
}

}  // namespace marrowick
