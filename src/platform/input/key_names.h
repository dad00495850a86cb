// The engine's names for the keys. A letter or a digit is named by itself, in upper case.

#pragma once

#include <string>
#include <string_view>

namespace marrowick {

namespace keys {
inline constexpr std::string_view escape = "ESC";
inline constexpr std::string_view enter = "RETURN";
inline constexpr std::string_view keypadEnter = "KPENTER";
inline constexpr std::string_view tab = "TAB";
inline constexpr std::string_view backspace = "BACKSPACE";
inline constexpr std::string_view del = "DEL";
inline constexpr std::string_view home = "HOME";
inline constexpr std::string_view end = "END";
inline constexpr std::string_view pageUp = "PAGEUP";
inline constexpr std::string_view pageDown = "PAGEDOWN";
inline constexpr std::string_view up = "ARROW UP";
inline constexpr std::string_view down = "ARROW DOWN";
inline constexpr std::string_view left = "ARROW LEFT";
inline constexpr std::string_view right = "ARROW RIGHT";
}  // namespace keys

constexpr bool isEnterKey(std::string_view key) {
  return key == keys::enter || key == keys::keypadEnter;
}

// The codes are SDL's; 0 is that of no key.
std::string keyName(int code);
int keyCode(std::string_view name);

}  // namespace marrowick
