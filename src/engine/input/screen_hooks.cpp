/*
 * Gives access to the one installed set of hooks, for filling in and for calling.
 */
#include "engine/input/screen_hooks.h"

#include "core/installed.h"

namespace marrowick {

ScreenHooks& screenHooks() {
  return current<ScreenHooks>();
}

}  // namespace marrowick
