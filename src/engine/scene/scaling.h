// Fits the 1920×1080 design to the window. All of it stays in view, and the axis that has room to
// spare shows more.

#pragma once

#include <functional>
#include <map>
#include <string_view>

#include "core/geometry.h"
#include "core/ids.h"
#include "engine/screens.h"

namespace marrowick {

/// Each screen that has actors clinging to the window's edges puts them back in place here.
struct EdgeAnchors {
  std::map<ScreenId, std::function<void(Size visibleSize)>> reanchor;
};

double getDefaultScale();

/// In pixels, as the game last heard of it.
Size windowSize();

/// Where the scene's root rests, in window pixels.
Point windowCentre();

/// Leaves that scene current.
void scaleScene(std::string_view sceneName);

void onWindowSizeChange(ActorId actor, int w, int h);

}  // namespace marrowick
