/*
 * Turns stored settings into the few values that are needed before the game is built. It opens a
 * storage of its own on the given files, reads the window's options in one helper and the rest
 * directly, and gives a missing entry a default, so that an empty storage still yields a full set.
 */
#include "app/platform_settings.h"

#include <algorithm>
#include <climits>

#include "core/log.h"
#include "platform/storage/storage.h"

namespace marrowick {
namespace {

// The clamp works in 64 bits, before the cast, so a stored 3000000000 becomes 2147483647 and does
// not wrap.
int storedInt(const Storage& settings, std::string_view key, int fallback) {
  return static_cast<int>(
      std::clamp<std::int64_t>(settings.storedInt(key).value_or(fallback), INT_MIN, INT_MAX));
}

// Zero and negative numbers both count as off.
bool isOn(const Storage& settings, std::string_view key, bool fallback = false) {
  return storedInt(settings, key, fallback) > 0;
}

WindowOptions readWindowOptions(const Storage& settings) {
  WindowOptions window;
  window.size = {storedInt(settings, "windowW2", window.size.w),
                 storedInt(settings, "windowH2", window.size.h)};
  if (isOn(settings, "fullscreenModified2")) window.mode = WindowMode::fullscreen;
  // Read second, so it wins when both entries are on.
  if (isOn(settings, "fullscreen2")) window.mode = WindowMode::borderlessFullscreen;
  window.border = isOn(settings, "windowBorder2", window.border);
  window.display = storedInt(settings, "useDisplay", window.display);
  window.dpiAwareness = settings.storedString("dpi").value_or("");
  return window;
}

}  // namespace

PlatformSettings readPlatformSettings(const Files& files) {
  constexpr int allErrors = static_cast<int>(ErrorLevel::notice);
  Storage settings(files);
  settings.pushSettings();
  return {.window = readWindowOptions(settings),
          .language = settings.storedString("lang").value_or("en"),
          .showFrameRate = isOn(settings, "showFPS3"),
          .errorLevel = storedInt(settings, "uiErrorLevel", allErrors),
          .debugger = isOn(settings, Storage::debuggerKey)};
}

}  // namespace marrowick
