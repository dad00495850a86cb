/*
 * Turns the console, the errors and the frame rate into sprites on a given frame, and builds a
 * separate frame for the progress bar. A Painter lives for one such call and lets the layout be
 * written in design units, applying the scale as it adds each sprite. Messages and frame counts
 * are gathered between frames by showError and countFrame, and addTo only reads them.
 */
#include "platform/graphics/overlays.h"

#include <algorithm>

#include <fmt/core.h>

#include "core/lists.h"
#include "platform/graphics/bitmap.h"
#include "platform/graphics/pictures.h"
#include "platform/scene/scene.h"
#include "platform/text/typesetter.h"

namespace marrowick {
namespace {

constexpr double margin = 12;
constexpr std::size_t mostErrors = 4;
constexpr std::size_t longestLine = 2000;  // In bytes.

constexpr Color errorBack{120, 16, 16, 225};
constexpr Color consoleBack{10, 16, 20, 235};
constexpr Color consoleInputBack{24, 40, 48};
constexpr Color consoleText{215, 220, 220};
constexpr Color frameRateBack = black.withAlpha(170);
constexpr Color progressBack{35, 64, 71};
constexpr Color progressTrack{18, 36, 41};
constexpr Color progressFill{240, 140, 40};

/// Needs no file, so that errors show even when the game's data is missing.
class WhiteDot : public Graphic {
 public:
  WhiteDot() : Graphic({1, 1}, {.finest = 1}) {}

  Bitmap rasterise(PixelSize pixels) const override {
    Bitmap bitmap(pixels);
    // All bits set is opaque white, which a tint turns into exactly its own colour.
    std::ranges::fill(bitmap.pixels, ~std::uint32_t{0});
    return bitmap;
  }
};

}  // namespace

/// Draws at the design's scale, measuring from the window's top left.
class Overlays::Painter {
 public:
  // The size is worked out from scale_, so scale_ must stay declared before size_. At scale 2 a
  // window of 2560 by 1440 measures 1280 by 720.
  Painter(const Overlays& overlays, Frame& frame, Size window)
      : overlays_(overlays),
        sprites_(frame.sprites),
        scale_(scaleToFitDesign(window)),
        size_{window.w / scale_, window.h / scale_} {}

  Size size() const { return size_; }

  void picture(const SharedGraphic& graphic, Rectangle area, Color tint = white) {
    sprites_.push_back(
        stretchedSprite(graphic, graphic->whole(), area, Transform::placing({}, scale_), tint));
  }

  void box(Rectangle area, Color color) { picture(overlays_.dot_, area, color); }

  // An empty text becomes a space, so there is something to measure. Longer texts are cut before
  // layout, which bounds the work for one line.
  std::shared_ptr<const TextBlock> layOut(std::string_view text, Color color = white) const {
    return overlays_.scene_.typesetter().layOut(
        Typesetter::smallFont, text.empty() ? " " : text.substr(0, longestLine),
        {.wrapWidth = size_.w - 2 * margin, .color = color});
  }

  void write(const TextBlock& text, Point position) {
    // The position is scaled here because the transform's origin is in window units, while its
    // scale applies only to the text.
    text.addSprites(Transform::placing(position * scale_, scale_), white, sprites_);
  }

  /// A strip across the window. Answers where it ends.
  double band(const TextBlock& text, double top, Color back) {
    const double height = text.size.h + margin;
    box({0, top, size_.w, height}, back);
    write(text, {margin, top + margin / 2});
    return top + height;
  }

  void errors() {
    double top = 0;
    // Each band starts where the one before ended, with the oldest message on top.
    for (const std::string& error : overlays_.errors_) top = band(*layOut(error), top, errorBack);
  }

  void console(const ConsoleView& view) {
    constexpr double heightShare = 0.8;
    // In a window 720 high the lower edge is at 576. An input 20 high then starts at 544, and its
    // band, taller by the margin, ends exactly at 576.
    const double bottom = size_.h * heightShare + view.offsetY;
    box({0, 0, size_.w, bottom}, consoleBack);
    const auto input = layOut(view.input);
    const double inputTop = bottom - input->size.h - margin;
    band(*input, inputTop, consoleInputBack);
    double y = inputTop - margin / 2;
    // Goes upwards from the newest line and stops once the top is reached, so lines that would not
    // show are never laid out.
    for (auto line = view.lines.rbegin(); line != view.lines.rend() && y > 0; ++line) {
      const auto block = layOut(*line, consoleText);
      y -= block->size.h;
      write(*block, {margin, y});
    }
  }

  void frameRate(double rate) {
    const auto block = layOut(fmt::format("{:.0f} FPS", rate));
    // Leaves a margin on both sides of the text. A reading 100 wide in a width of 1280 gives a box
    // from 1156 and text from 1168 to 1268.
    const double left = size_.w - block->size.w - 2 * margin;
    box({left, 0, size_.w - left, block->size.h}, frameRateBack);
    write(*block, {left + margin, 0});
  }

 private:
  const Overlays& overlays_;
  Sprites& sprites_;
  double scale_;
  Size size_;
};

Overlays::Overlays(Scene& scene) : scene_(scene), dot_(std::make_shared<WhiteDot>()) {}

void Overlays::showError(ErrorLevel level, std::string_view message) {
  // An empty message clears the list whatever its level. A repeated one is not added again and
  // keeps its place, and a fifth pushes out the oldest.
  if (message.empty()) {
    errors_.clear();
  } else if (static_cast<int>(level) <= errorLevel_ && !holds(errors_, message)) {
    errors_.emplace_back(message);
    if (errors_.size() > mostErrors) errors_.pop_front();
  }
}

void Overlays::countFrame(double seconds) {
  constexpr double secondsPerReading = 0.5;
  ++framesCounted_;
  secondsCounted_ += seconds;
  // Averaging over at least half a second steadies the reading, and keeps the divisor well above
  // zero. 31 frames in 0.5 seconds give 62, which stays until the next reading.
  if (secondsCounted_ < secondsPerReading) return;
  frameRate_ = framesCounted_ / secondsCounted_;
  framesCounted_ = 0;
  secondsCounted_ = 0;
}

void Overlays::addTo(Frame& frame, Size window) const {
  Painter painter(*this, frame, window);
  // Calling an empty std::function throws, so an unset console counts as a closed one. The console
  // goes in first, with the errors and the frame rate after it, above its box.
  if (const std::optional<ConsoleView> view = console ? console() : std::nullopt) {
    painter.console(*view);
  }
  painter.errors();
  if (showFrameRate_) painter.frameRate(frameRate_);
}

Frame Overlays::progressBar(double share, std::string_view image, Size window) const {
  constexpr Size bar{560, 12};
  constexpr double barBelowCentre = 90;
  constexpr double gap = 40;

  // The painter keeps a reference to this frame's sprites, so the frame has to exist first.
  Frame frame{.background = progressBack};
  Painter painter(*this, frame, window);
  // Centred across: in 1280 by 720 the bar's corner is at 360, 450.
  const Point corner{(painter.size().w - bar.w) / 2, painter.size().h / 2 + barBelowCentre};
  painter.box({corner.x, corner.y, bar.w, bar.h}, progressTrack);
  // Clamping keeps the fill within its track. A share of 0.25 fills 140 of the 560.
  painter.box({corner.x, corner.y, bar.w * std::clamp(share, 0.0, 1.0), bar.h}, progressFill);
  // A picture that cannot be found leaves just the bar. Otherwise its lower edge sits one gap
  // above it.
  if (const SharedGraphic picture = scene_.pictures().find(image)) {
    const auto [w, h] = picture->size();
    painter.picture(picture, {(painter.size().w - w) / 2, corner.y - gap - h, w, h});
  }
  return frame;
}

}  // namespace marrowick
