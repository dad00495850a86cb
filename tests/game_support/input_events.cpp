/*
 * Turns positions, buttons, touch phases, key names and text into SDL event records and pushes
 * each through one helper onto SDL's queue, where it waits until the queue is read. Mouse
 * positions are rounded to whole pixels. A key can bring a text event after it, and a touch a
 * mouse event.
 */
#include "game_support/input_events.h"

#include <cmath>
#include <stdexcept>
#include <string>

#include <SDL.h>

#include "core/installed.h"
#include "platform/graphics/window.h"
#include "platform/input/key_names.h"

namespace marrowick {
namespace {

void send(SDL_Event event) {
  SDL_PushEvent(&event);
}

int whole(double pixels) {
  return static_cast<int>(std::lround(pixels));
}

}  // namespace

void sendMouseMove(Point pixel) {
  send({.motion = {.type = SDL_MOUSEMOTION, .x = whole(pixel.x), .y = whole(pixel.y)}});
}

void sendMouseButton(MouseButton button, bool down, Point pixel) {
  const Uint8 number = button == MouseButton::left ? SDL_BUTTON_LEFT : SDL_BUTTON_RIGHT;
  send({.button = {.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP,
                   .button = number,
                   .x = whole(pixel.x),
                   .y = whole(pixel.y)}});
}

void sendWheel(int notchesUp) {
  send({.wheel = {.type = SDL_MOUSEWHEEL, .y = notchesUp}});
}

void sendTouch(Touch phase, Point pixel) {
  // In the order of the enumerators of `Touch`, whose value is the index.
  constexpr Uint32 types[] = {SDL_FINGERDOWN, SDL_FINGERMOTION, SDL_FINGERUP};
  const PixelSize window = current<Window>().size();
  // SDL gives a finger's place as a fraction of the window: x 240 in a window 480 wide is sent as
  // 0.5.
  send({.tfinger = {.type = types[static_cast<int>(phase)],
                    .x = static_cast<float>(pixel.x / window.w),
                    .y = static_cast<float>(pixel.y / window.h)}});

  // SDL's echo of a touch.
  if (phase == Touch::move) return;
  // `which` tells this echo from a real mouse.
  send({.button = {.type = phase == Touch::down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP,
                   .which = SDL_TOUCH_MOUSEID,
                   .button = SDL_BUTTON_LEFT,
                   .x = whole(pixel.x),
                   .y = whole(pixel.y)}});
}

void sendKey(std::string_view key, bool isRepeat) {
  const int code = keyCode(key);
  if (code == SDLK_UNKNOWN) throw std::invalid_argument("no key is named " + std::string(key));
  send({.key = {.type = SDL_KEYDOWN, .repeat = isRepeat, .keysym = {.sym = code}}});
  // SDL's codes for printable keys are their ASCII values, so code 109 also types "m". RETURN, at
  // 13, and the arrow keys lie outside the range.
  if (code >= ' ' && code <= '~') sendText(std::string(1, static_cast<char>(code)));
}

void sendText(std::string_view text) {
  while (!text.empty()) {
    SDL_Event event{.text = {.type = SDL_TEXTINPUT}};
    // The last byte stays zero to end the string. With SDL's 32-byte field, 70 ASCII letters go
    // out as 31, 31 and 8.
    text.remove_prefix(text.copy(event.text.text, sizeof event.text.text - 1));
    send(event);
  }
}

}  // namespace marrowick
