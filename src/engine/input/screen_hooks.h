// What input needs of the screens, which it does not know. Each screen's folder fills in its own
// at start-up; until then a hook does nothing.

#pragma once

#include <functional>
#include <string_view>

#include "core/ids.h"

namespace marrowick {

struct ScreenHooks {
  // The match.
  /// Stops a running auto play, and answers whether there was one.
  std::function<bool()> checkStopAutoPlay = [] { return false; };
  /// Where a lost focus goes when nothing on screen takes clicks.
  std::function<ActorId()> fallbackFocus = [] { return noActor; };

  // The text input dialog.
  std::function<void(std::string_view textWithCursor)> onTextEdit = [](std::string_view) {};
  std::function<void(bool accepted)> onTextEditEnd = [](bool) {};

  // The menus.
  /// Presses Esc in the menu that has the focus, if one has.
  std::function<void()> backOutOfMenu = [] {};
  std::function<void()> recreateControllerMenu = [] {};
  std::function<void()> updateControllerPills = [] {};
};

ScreenHooks& screenHooks();

}  // namespace marrowick
