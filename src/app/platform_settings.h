// The settings that must be known before the game is built. A change of one takes a restart, unless
// its menu also applies it at once.

#pragma once

#include <string>

#include "platform/graphics/window.h"

namespace marrowick {

struct PlatformSettings {
  WindowOptions window;
  std::string language;
  bool showFrameRate = false;
  int errorLevel = 0;
  bool debugger = false;
};

PlatformSettings readPlatformSettings(const Files& files);

}  // namespace marrowick
