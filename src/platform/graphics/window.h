// The game's window. It outlives a restart of the engine, and works with SDL's dummy driver too.

#pragma once

#include <memory>
#include <string>

#include "platform/graphics/bitmap.h"
#include "platform/graphics/sprite.h"

namespace marrowick {

class Files;

enum class WindowMode {
  windowed,
  borderlessFullscreen,  ///< Covers the desktop, whatever its size.
  fullscreen,            ///< Switches the display to the window's size.
};

struct WindowOptions {
  PixelSize size{1280, 720};
  WindowMode mode = WindowMode::windowed;
  bool border = true;
  int display = 0;
  std::string dpiAwareness;  ///< "", "permonitor" or "permonitorv2". Read only at the launch.

  bool operator==(const WindowOptions&) const = default;
};

/// What the renderer keeps of the graphics that it has drawn.
struct HeldTextures {
  std::size_t count = 0;
  std::size_t bytes = 0;
};

struct DisplayInfo {
  Rectangle bounds;
  std::string name;
};

class Window {
 public:
  /// Starts SDL's video, and throws if there is none. `files` has the icon and the pointer.
  explicit Window(const Files& files, const WindowOptions& options = {});
  ~Window();

  /// With the options that it already has, the window stays as the player left it.
  void apply(const WindowOptions& options);

  /// In pixels, of which a dense display has more than the mouse's events count.
  PixelSize size() const;
  Point toPixels(Point mousePosition) const;

  /// Where SDL finds no display, it makes do with a window that nobody can see.
  bool isOnADisplay() const;

  void minimise();
  bool isMinimised() const;

  /// Not every driver waits for the display, so the frame loop holds itself to this rate.
  int refreshRate() const;

  /// A frame that has stood still for a while is drawn only a few times a second.
  void show(const Frame& frame);
  /// Draws the frame without showing it.
  Bitmap capture(const Frame& frame);
  /// For when the driver reports that it has lost them.
  void dropTextures();
  HeldTextures heldTextures() const;

  /// 1 is the usual size. 0 hides the pointer, and leaves a moving mouse the system's own.
  void setPointerSize(double size);
  /// The game hides the pointer; a moving mouse shows it again.
  void setPointerVisible(bool visible);

  int displayCount() const;
  /// Empty for a display that is not there.
  DisplayInfo display(int index) const;

 private:
  struct State;
  std::unique_ptr<State> state_;
};

void describe(Fields<DisplayInfo>& fields);

}  // namespace marrowick
