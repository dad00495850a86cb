// What reaches the player's eyes: frames, the overlays, the pointer, screenshots. Drawing needs an
// installed `Scene` and `Overlays`; without a `Window` it does nothing.

#pragma once

#include <string_view>

#include "engine/forward.h"
#include "platform/graphics/overlays.h"
#include "platform/graphics/window.h"

namespace marrowick {

FORWARD(rkGetNumberOfDisplays, Window::displayCount);
FORWARD(rkGetDisplayInfo, Window::display);
FORWARD(rkSetShowFPS, Overlays::setShowFrameRate);
FORWARD(rkSetErrorLevel, Overlays::setErrorLevel);

void rkSetMouseCursorSize(double size);
void rkSetMouseVisible(bool visible);

/// Shows the scene and the overlays as they are now. The frame loop ends each frame with it.
void drawFrame();

/// A frame in the middle of other work. It stays on screen until that work is over.
void rnForceDraw();

/// A frame that shows only a picture and a bar.
void rnShowProgressBar(int step, int steps, std::string_view image);

/// Saves a PNG file in the user's directory. `area` is measured from the top left of the design.
void rkScreenshot(Rectangle area, std::string_view fileName);

}  // namespace marrowick
