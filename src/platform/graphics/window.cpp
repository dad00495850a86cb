/*
 * Opens SDL's video, a window and its renderer, and keeps them in one state object. The
 * constructor makes the window hidden, gives it its icon, border and mode, and only then shows it;
 * apply lays it out again when the options change. Frames go through show, which drops those that
 * stand still or come while the window is minimised, and draws and presents the rest. capture
 * skips that test and reads the drawn pixels back instead of presenting them.
 */
#include "platform/graphics/window.h"

#include <algorithm>
#include <stdexcept>

#include "core/scripting/fields.h"
#include "platform/graphics/pictures.h"
#include "platform/graphics/renderer.h"

namespace marrowick {
namespace {

constexpr const char* title = "Marrowick";
constexpr PixelSize smallestWindow{320, 180};
constexpr PixelSize largestWindow{8192, 8192};
constexpr int usualRefreshRate = 60;
constexpr double largestPointer = 4;

// Pairs the start of SDL's video with its stop. The hints are set first, since SDL looks them up
// while it opens the display or a window.
struct VideoSystem {
  explicit VideoSystem(const std::string& dpiAwareness) {
    if (!dpiAwareness.empty()) SDL_SetHint(SDL_HINT_WINDOWS_DPI_AWARENESS, dpiAwareness.c_str());
    // Otherwise a desktop's compositor stops for as long as the game runs, even in a window.
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
      throw std::runtime_error(std::string("Cannot open the display: ") + SDL_GetError());
    }
  }
  ~VideoSystem() { SDL_QuitSubSystem(SDL_INIT_VIDEO); }
  VideoSystem(const VideoSystem&) = delete;
  VideoSystem& operator=(const VideoSystem&) = delete;
};

/// While the player thinks, nothing moves, and drawing it all again would only drain the battery.
class Stillness {
 public:
  // A changed frame or size sets the count back, and the same call makes it 1. Calls 1 to 30 are
  // drawn, 31 to 39 skipped, 40 drawn, and from then on one in ten: six a second at 60 frames.
  bool maySkip(const Frame& frame, PixelSize size) {
    if (frame != frame_ || size != size_) {
      frame_ = frame;
      size_ = size;
      repeats_ = 0;
    }
    // The frames that are still drawn mend a window that something else had covered.
    return ++repeats_ > repeatsUntilStill && repeats_ % framesPerRedraw != 0;
  }

 private:
  static constexpr std::uint64_t repeatsUntilStill = 30;
  static constexpr std::uint64_t framesPerRedraw = 10;

  Frame frame_;
  PixelSize size_;
  std::uint64_t repeats_ = 0;
};

PixelSize allowedSize(PixelSize size) {
  return {std::clamp(size.w, smallestWindow.w, largestWindow.w),
          std::clamp(size.h, smallestWindow.h, largestWindow.h)};
}

/// SDL's code for the middle of a display. The first stands in for one that is no longer there.
int centredOn(int display) {
  const int present = display >= 0 && display < SDL_GetNumVideoDisplays() ? display : 0;
  return SDL_WINDOWPOS_CENTERED_DISPLAY(present);
}

Uint32 fullscreenFlags(WindowMode mode) {
  switch (mode) {
    case WindowMode::borderlessFullscreen: return SDL_WINDOW_FULLSCREEN_DESKTOP;
    case WindowMode::fullscreen: return SDL_WINDOW_FULLSCREEN;
    case WindowMode::windowed: break;
  }
  return 0;
}

/// Hidden, since the renderer may have to make the window anew.
SdlHandle<SDL_Window> createWindow(const WindowOptions& options) {
  const PixelSize size = allowedSize(options.size);
  const int place = centredOn(options.display);
  SdlHandle<SDL_Window> window(
      SDL_CreateWindow(title, place, place, size.w, size.h,
                       SDL_WINDOW_HIDDEN | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
  if (!window) throw std::runtime_error(std::string("Cannot open a window: ") + SDL_GetError());
  return window;
}

void setFrame(SDL_Window* window, const WindowOptions& options) {
  SDL_SetWindowBordered(window, options.border ? SDL_TRUE : SDL_FALSE);
  SDL_SetWindowFullscreen(window, fullscreenFlags(options.mode));
}

// SDL's icons and cursors take straight alpha, so the colours are converted on the way out.
Bitmap pixelsForSystem(const Graphic& picture, double density) {
  return withStraightAlpha(picture.rasterise(picture.pixelsAt(density)));
}

}  // namespace

struct Window::State {
  explicit State(const WindowOptions& wanted)
      : options(wanted),
        video(wanted.dpiAwareness),
        window(createWindow(wanted)),
        renderer(*window) {}

  // Members are built in this order and destroyed in reverse: video has to run before there is a
  // window, and the pointer and the renderer have to go before the window and the video do.
  WindowOptions options;
  VideoSystem video;
  SdlHandle<SDL_Window> window;
  Renderer renderer;
  Stillness stillness;
  SharedGraphic pointerPicture;
  SdlHandle<SDL_Cursor> pointer;
};

Window::Window(const Files& files, const WindowOptions& options)
    : state_(std::make_unique<State>(options)) {
  SDL_Window* window = state_->window.get();
  Pictures pictures(files);
  state_->pointerPicture = pictures.find("ui/cursor");
  if (const SharedGraphic icon = pictures.find("icon")) {
    // Needs a name of its own, because the surface only borrows the pixels. SDL makes its own copy
    // of the icon.
    Bitmap pixels = pixelsForSystem(*icon, icon->detail().finest);
    SDL_SetWindowIcon(window, surfaceOver(pixels).get());
  }
  SDL_SetWindowMinimumSize(window, smallestWindow.w, smallestWindow.h);
  setFrame(window, options);
  SDL_ShowWindow(window);
}

Window::~Window() = default;

void Window::apply(const WindowOptions& options) {
  // Stores the new options and compares the old ones. Any difference, even in dpiAwareness alone,
  // lays the window out again.
  if (std::exchange(state_->options, options) == options) return;
  SDL_Window* window = state_->window.get();
  const PixelSize size = allowedSize(options.size);
  // The size and place are those of the plain window, so fullscreen is left first and taken up
  // again by setFrame.
  SDL_SetWindowFullscreen(window, 0);
  SDL_SetWindowSize(window, size.w, size.h);
  SDL_SetWindowPosition(window, centredOn(options.display), centredOn(options.display));
  setFrame(window, options);
}

PixelSize Window::size() const {
  return state_->renderer.size();
}

Point Window::toPixels(Point mousePosition) const {
  PixelSize counted;
  SDL_GetWindowSize(state_->window.get(), &counted.w, &counted.h);
  const PixelSize pixels = size();
  // With 2560 pixels across a window that is counted as 1280, a mouse at 100 lands on pixel 200.
  return {mousePosition.x * pixels.w / counted.w, mousePosition.y * pixels.h / counted.h};
}

bool Window::isOnADisplay() const {
  const std::string_view driver = SDL_GetCurrentVideoDriver();
  return driver != "offscreen" && driver != "dummy";
}

void Window::minimise() {
  SDL_MinimizeWindow(state_->window.get());
}

bool Window::isMinimised() const {
  return (SDL_GetWindowFlags(state_->window.get()) & SDL_WINDOW_MINIMIZED) != 0;
}

int Window::refreshRate() const {
  SDL_DisplayMode mode{};
  SDL_GetCurrentDisplayMode(SDL_GetWindowDisplayIndex(state_->window.get()), &mode);
  // SDL reports 0 for an unknown rate, and the zeroed mode gives the same when the call fails.
  return mode.refresh_rate > 0 ? mode.refresh_rate : usualRefreshRate;
}

void Window::show(const Frame& frame) {
  // A minimised window returns before maySkip, so its frames leave the count of repeats alone.
  if (isMinimised() || state_->stillness.maySkip(frame, size())) return;
  state_->renderer.draw(frame);
  state_->renderer.present();
}

Bitmap Window::capture(const Frame& frame) {
  state_->renderer.draw(frame);
  return state_->renderer.readPixels();
}

void Window::dropTextures() {
  state_->renderer.dropTextures();
}

HeldTextures Window::heldTextures() const {
  const Textures& textures = state_->renderer.textures();
  return {.count = textures.count(), .bytes = textures.bytes()};
}

void Window::setPointerSize(double size) {
  SdlHandle<SDL_Cursor> pointer;
  if (size > 0 && state_->pointerPicture) {
    const Size picture = state_->pointerPicture->size();
    const double scale = std::min(size, largestPointer);
    // At a size of 1.3, a picture 32 wide is rasterised at 42, since pixelsAt rounds 41.6, and is
    // then brought to 41. A size above 4 counts as 4.
    Bitmap pixels = resized(pixelsForSystem(*state_->pointerPicture, scale),
                            {std::max(1, static_cast<int>(picture.w * scale)),
                             std::max(1, static_cast<int>(picture.h * scale))});
    pointer.reset(SDL_CreateColorCursor(surfaceOver(pixels).get(), 0, 0));
  }
  // The new cursor is set before the assignment below frees the old one, so the cursor in use is
  // not the one freed. Without a picture, or when SDL cannot make the cursor, the system's own
  // stands in.
  SDL_SetCursor(pointer ? pointer.get() : SDL_GetDefaultCursor());
  state_->pointer = std::move(pointer);
  setPointerVisible(size > 0);
}

void Window::setPointerVisible(bool visible) {
  SDL_ShowCursor(visible ? SDL_ENABLE : SDL_DISABLE);
}

int Window::displayCount() const {
  return SDL_GetNumVideoDisplays();
}

DisplayInfo Window::display(int index) const {
  SDL_Rect bounds;
  if (SDL_GetDisplayBounds(index, &bounds) != 0) return {};
  // SDL may give null for the name, and a std::string cannot be built from that.
  const char* name = SDL_GetDisplayName(index);
  const auto real = [](int number) { return static_cast<double>(number); };
  return {{real(bounds.x), real(bounds.y), real(bounds.w), real(bounds.h)}, name ? name : ""};
}

void describe(Fields<DisplayInfo>& fields) {
  fields.spread();
  fields.add("bounds", &DisplayInfo::bounds);
  fields.add("name", &DisplayInfo::name);
}

}  // namespace marrowick
