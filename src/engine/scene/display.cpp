/*
 * Puts pictures on the window. A normal frame comes from the current Scene, gets the Overlays
 * added and is then shown; a screenshot captures the scene's frame alone. The window is asked for
 * anew on each call, and its work is passed over when there is none.
 */
#include "engine/scene/display.h"

#include "core/debugger.h"
#include "core/installed.h"
#include "core/scripting/moddable.h"
#include "platform/scene/scene.h"
#include "platform/storage/files.h"

namespace marrowick {
namespace {

// Uses the same fit as the scene, with the spare room split evenly. A 2560×1080 window has scale 1
// and corner (320, 0), so a design x of 100 becomes 420.
Rectangle designToWindow(Rectangle area, Size window) {
  const double scale = scaleToFitDesign(window);
  const Point corner{(window.w - designSize.w * scale) / 2, (window.h - designSize.h * scale) / 2};
  return Transform::placing(corner, scale).bounds(area);
}

}  // namespace

void rkSetMouseCursorSize(double size) {
  MODDABLE(rkSetMouseCursorSize, size);
  if (Window* window = currentIfAny<Window>()) window->setPointerSize(size);
  triggerDebug();
}

void rkSetMouseVisible(bool visible) {
  MODDABLE(rkSetMouseVisible, visible);
  if (Window* window = currentIfAny<Window>()) window->setPointerVisible(visible);
  triggerDebug();
}

void drawFrame() {
  Window* window = currentIfAny<Window>();
  if (!window) return;
  Frame frame = current<Scene>().frame();
  current<Overlays>().addTo(frame, window->size());
  window->show(frame);
}

void rnForceDraw() {
  MODDABLE(rnForceDraw);
  drawFrame();
}

void rnShowProgressBar(int step, int steps, std::string_view image) {
  MODDABLE(rnShowProgressBar, step, steps, image);
  Window* window = currentIfAny<Window>();
  if (!window) return;
  // The cast keeps the fraction: step 3 of 4 gives 0.75, not 0. Without steps the bar is empty.
  const double share = steps > 0 ? static_cast<double>(step) / steps : 0;
  window->show(current<Overlays>().progressBar(share, image, window->size()));
}

void rkScreenshot(Rectangle area, std::string_view fileName) {
  MODDABLE(rkScreenshot, area, fileName);
  std::optional<std::string> png;
  if (Window* window = currentIfAny<Window>()) {
    const Bitmap screen = window->capture(current<Scene>().frame());
    png = encodePng(cropped(screen, designToWindow(area, screen.size)));
  }
  // Also reached with no window, since png is then still unset.
  if (!png || !current<Files>().write(fileName, *png)) {
    rkLog("ERROR: Cannot save screenshot:", fileName);
  }
  triggerDebug();
}

}  // namespace marrowick
