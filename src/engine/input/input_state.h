/*
 * Groups the installed input state, such as handlers, links and the focus, so that the pieces
 * which accessors look up through `current` live and end with one object.
 */
#pragma once

#include "core/installed.h"
#include "engine/input/controller_database.h"
#include "engine/input/event_handlers.h"
#include "engine/input/focus.h"
#include "engine/input/keyboard.h"
#include "engine/input/links.h"
#include "engine/input/screen_hooks.h"

namespace marrowick {

/// Owns all that this folder remembers.
struct InputState {
  Installed<EventHandlers> eventHandlers;
  Installed<Links> links;
  Installed<InputFocus> focus;
  Installed<Keyboard> keyboard;
  Installed<Controllers> controllers;
  Installed<ScreenHooks> screenHooks;
};

}  // namespace marrowick
