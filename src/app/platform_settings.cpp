#include "app/platform_settings.h"

#include <algorithm>

#include "core/log.h"
#include "platform/storage/storage.h"

namespace marrowick {
namespace {

constexpr int smallestWindowSide = 200;
constexpr int largestWindowSide = 16384;
constexpr int lastDisplay = 255;

int storedWithin(const Storage& settings, std::string_view key, int fallback, int low, int high) {
  return static_cast<int>(std::clamp<double>(settings.storedNumber(key).value_or(fallback), low, high));
}

bool isOn(const Storage& settings, std::string_view key, bool fallback = false) {
  return storedWithin(settings, key, fallback, 0, 1) == 1;
}

WindowOptions readWindowOptions(const Storage& settings) {
  WindowOptions window;
  const auto side = [&](std::string_view key, int fallback) {
    return storedWithin(settings, key, fallback, smallestWindowSide, largestWindowSide);
  };
  window.size = {side("windowW2", window.size.w), side("windowH2", window.size.h)};
  if (isOn(settings, "fullscreenModified2")) window.mode = WindowMode::fullscreen;
  if (isOn(settings, "fullscreen2")) window.mode = WindowMode::borderlessFullscreen;
  window.border = isOn(settings, "windowBorder2", window.border);
  window.display = storedWithin(settings, "useDisplay", window.display, 0, lastDisplay);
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
          .errorLevel = storedWithin(settings, "uiErrorLevel", allErrors, -1, allErrors),
          .debugger = isOn(settings, "debugger")};
}

}  // namespace marrowick
