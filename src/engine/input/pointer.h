// The rules that all screens share for the pointer, applied before an actor's handler runs: a click
// stops auto play, locks refuse input, a click clears the tooltips, a tap explains in inspection
// mode, a swipe is no tap, and a click has its sound.

#pragma once

#include <string_view>

#include "engine/input/event_handlers.h"

namespace marrowick {

/// The keys of an actor's strings that name its sounds. An empty name is silence.
inline constexpr std::string_view clickSoundKey = "sfxCLICK";
inline constexpr std::string_view hoverSoundKey = "sfxIN";

/// The group of the buttons that stay put on a scrollable screen, and so click when pressed.
inline constexpr std::string_view fixedButtonsGroup = "ButtonOnScrollableScreen";

// The engine's callbacks, which the game may call too. A click on empty space has no actor.
void onMouseIn(const PointerEvent& event);
void onMouseOut(const PointerEvent& event);
void onMouseWheel(const PointerEvent& event);
void onClickLeft(const PointerEvent& event);
void onClickRight(const PointerEvent& event);
void onTouchDrag(const PointerEvent& event);
void onTouchUp(const PointerEvent& event);

void handleMouseIn(const PointerEvent& event);
void handleClickLeft(const PointerEvent& event);

bool isInfoButton(ActorId actor);
/// Whether a press on the actor may be the start of a swipe.
bool isOnScrollableElement(ActorId actor);

void clearTooltips();

/// Has whatever is now under the pointer get its hover, as if the pointer had moved.
void rnTriggerMouseMove();

}  // namespace marrowick
