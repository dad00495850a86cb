/*
 * Translates both ways between SDL key codes and the engine's names, with the table of exceptions
 * asked first and SDL's own names as the fallback.
 */
#include "platform/input/key_names.h"

#include <SDL.h>

namespace marrowick {
namespace {

/// The keys that SDL calls something else.
constexpr std::pair<SDL_Keycode, std::string_view> ownNames[] = {
    {SDLK_ESCAPE, keys::escape}, {SDLK_KP_ENTER, keys::keypadEnter},
    {SDLK_DELETE, keys::del},    {SDLK_UP, keys::up},
    {SDLK_DOWN, keys::down},     {SDLK_LEFT, keys::left},
    {SDLK_RIGHT, keys::right},   {SDLK_LSHIFT, "LSHIFT"},
    {SDLK_RSHIFT, "RSHIFT"},     {SDLK_BACKQUOTE, "BQUOTE"},
};

}  // namespace

std::string keyName(int code) {
  for (const auto& [known, name] : ownNames) {
    if (known == code) return std::string(name);
  }
  std::string name = SDL_GetKeyName(code);
  for (char& letter : name) {
    // Only ASCII letters change, so SDL's "PageUp" becomes "PAGEUP".
    if (letter >= 'a' && letter <= 'z') letter += 'A' - 'a';
  }
  return name;
}

int keyCode(std::string_view name) {
  for (const auto& [code, known] : ownNames) {
    if (known == name) return code;
  }
  // SDL ignores case when it looks up a name, so the upper-case form is found.
  return SDL_GetKeyFromName(std::string(name).c_str());
}

}  // namespace marrowick
