/*
 * Moves the focus along the links between actors and keeps the highlight on it. A direction is
 * followed to the next visible actor; setInputFocus then swaps the highlight through
 * changeInputFocus and runs the leave and enter handlers. Confirming becomes a left click on the
 * focused actor. The focus may outlive its actor, so its existence is checked before its highlight
 * is touched.
 */
#include "engine/input/focus.h"

#include <set>

#include "core/installed.h"
#include "core/log.h"
#include "core/scripting/moddable.h"
#include "engine/audio.h"
#include "engine/console.h"
#include "engine/engine.h"
#include "engine/input/links.h"
#include "engine/input/pointer.h"
#include "engine/input/screen_hooks.h"
#include "engine/log_view.h"
#include "engine/scene/actors.h"

namespace marrowick {
namespace {

constexpr std::string_view focusSound = "UI_Click_Tap_Hybrid_Muffled_mono.wav";
constexpr std::string_view consoleSound = "UI_Animate_Noise_Glide_Appear_stereo.wav";

/// Goes to the next visible actor, passing over hidden ones, which may form a ring.
void moveFocus(Direction direction) {
  std::set<ActorId> passed;
  ActorId actor = inputFocus();
  // A second visit ends the search. If A leads to hidden B, B to hidden C and C back to B, the
  // loop stops there, with the focus still on A and no sound.
  while (passed.insert(actor).second) {
    const auto found = links().find(actor);
    // An actor without links is a dead end in every direction, so the focus goes to whatever can
    // be found, whichever way was asked.
    if (found == links().end()) {
      rkLog("ERROR: Keyboard navigation, no links for", actor);
      findAnyInteractableElement();
      rkPlaySound(focusSound);
      return;
    }
    actor = found->second[direction];
    if (!actor) return;
    if (rkIsVisible(actor)) {
      rkPlaySound(rkGetActorString(actor, hoverSoundKey, focusSound));
      setInputFocus(actor, true);
      return;
    }
  }
}

}  // namespace

EXPOSE(InputFocus, current<InputFocus>().actor);

ActorId inputFocus() {
  return current<InputFocus>().actor;
}

// The search covers all children of the actor's parent, so two focusable actors under one parent
// would light up together.
void activateGlow(ActorId actor, bool visible) {
  MODDABLE(activateGlow, actor, visible);
  forEachChild(rkGetParent(actor), [visible](ActorId sibling) {
    if (rkGetName(sibling) == glowName) rkSetVisible(sibling, visible);
  });
}

void changeInputFocus(ActorId actor, bool isKeyboard) {
  MODDABLE(changeInputFocus, actor, isKeyboard);
  // The old highlight goes off for pointer moves too. This comes before the new one goes on, so
  // focusing the same actor again by key leaves it lit.
  if (rkActorExists(inputFocus())) activateGlow(inputFocus(), false);
  current<InputFocus>().actor = actor;
  if (actor && isKeyboard) activateGlow(actor, true);
}

void setInputFocus(ActorId actor, bool isKeyboard) {
  MODDABLE(setInputFocus, actor, isKeyboard);
  // Must be read before the change overwrites it. Both handlers run after the change and so
  // already see the new focus.
  const ActorId previous = inputFocus();
  changeInputFocus(actor, isKeyboard);
  if (previous) onEvent(eventHandlers().onMouseOut, {.actor = previous, .other = actor});
  if (isKeyboard) onEvent(eventHandlers().onMouseIn, {.actor = actor, .other = previous});
}

bool findAnyInteractableElement() {
  MODDABLE(findAnyInteractableElement);
  ActorId actor = rnLastDrawnInteractable();
  if (actor) {
    rkLog("INFO: Focusing clickable, visible element:", actor);
  } else {
    actor = screenHooks().fallbackFocus();
    if (!rkActorExists(actor)) return false;
    rkLog("INFO: Focusing Stamina icon:", actor);
  }
  // No enter or leave handler runs for a rescued focus; only the highlight moves.
  changeInputFocus(actor, true);
  return true;
}

void keyboardNavigation(KeyAction action) {
  MODDABLE(keyboardNavigation, action);
  // The log gets the action first, but does not use it up: the same press still moves the focus
  // below.
  if (current<Log>().visible) moveLog(action);
  switch (action) {
    case KeyAction::up: return moveFocus(Direction::up);
    case KeyAction::down: return moveFocus(Direction::down);
    case KeyAction::left: return moveFocus(Direction::left);
    case KeyAction::right: return moveFocus(Direction::right);
    case KeyAction::confirm: return onClickLeft(keyboardClick(inputFocus()));
    case KeyAction::console: rkPlaySound(consoleSound); return rnOpenConsole();
    default: return;
  }
}

void setInputType(std::string_view type) {
  MODDABLE(setInputType, type);
  // Both key and controller presses call this, so a type that is already shown returns at once.
  if (isTouchUI() || engine().inputType == type) return;
  if (engine().inputType) rkSetGroupVisible(*engine().inputType, false);
  rkSetGroupVisible(type, true);
  engine().inputType = type;
}

}  // namespace marrowick
