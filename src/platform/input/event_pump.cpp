/*
 * Takes one event from SDL's queue per call and offers it to all three input devices, each of
 * which picks out the types it handles.
 */
#include "platform/input/event_pump.h"

#include <SDL.h>

#include "core/installed.h"
#include "platform/graphics/window.h"
#include "platform/input/joysticks.h"
#include "platform/input/key_device.h"
#include "platform/input/pointer_device.h"

namespace marrowick {

Pumped pumpEvent() {
  SDL_Event event;
  if (!SDL_PollEvent(&event)) return Pumped::nothing;
  if (event.type == SDL_QUIT) return Pumped::quit;
  // After this event SDL's textures are lost and must be created anew.
  if (event.type == SDL_RENDER_DEVICE_RESET) current<Window>().dropTextures();
  current<PointerDevice>().handle(event);
  current<KeyDevice>().handle(event);
  current<Joysticks>().handle(event);
  return Pumped::event;
}

}  // namespace marrowick
