// The focus: the one actor that keys and controllers act on. Its highlight is every sibling of it
// that is named "glow".

#pragma once

#include <string_view>

#include "core/ids.h"
#include "engine/input/key_action.h"

namespace marrowick {

/// The name of a highlight, and of the group of those that inspection mode shows.
inline constexpr std::string_view glowName = "glow";

/// The input type of keyboard and mouse. The others are the controllers' glyph styles.
inline constexpr std::string_view keyboardInputType = "kb";

struct InputFocus {
  ActorId actor;
};

/// It stays as it is when its actor goes away.
ActorId inputFocus();

void activateGlow(ActorId actor, bool visible);

/// Moves the focus without calling a handler, as a screen does when it opens. Only a move by key or
/// controller shows the highlight.
void changeInputFocus(ActorId actor, bool isKeyboard);
/// Moves the focus, tells the actor that loses it, and for a move by key the one that gains it.
void setInputFocus(ActorId actor, bool isKeyboard);

/// Rescues a lost focus. Answers whether there was anything to give it to.
bool findAnyInteractableElement();

/// Moves the focus, confirms, and opens the console. A screen's key handler passes on to it
/// whatever it does not take itself.
void keyboardNavigation(KeyAction action);

/// Shows the key hints of this type in place of the others. The touch interface has none.
void setInputType(std::string_view type);

}  // namespace marrowick
