// What the engine itself draws above the scene: the console, the error line, the frame rate, and
// the progress bar of start-up.

#pragma once

#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/log.h"
#include "platform/graphics/sprite.h"

namespace marrowick {

class Scene;

struct ConsoleView {
  std::vector<std::string> lines;  ///< Oldest first. Those that do not fit are left out.
  std::string input;               ///< With its prompt and its cursor.
  double offsetY = 0;              ///< Of the console's lower edge.
};

class Overlays {
 public:
  /// They borrow the scene's fonts and pictures.
  explicit Overlays(Scene& scene);

  /// The latest few messages stay until an empty one clears them.
  void showError(ErrorLevel level, std::string_view message);
  /// Messages of a higher level are not shown.
  void setErrorLevel(int level) { errorLevel_ = level; }
  const std::deque<std::string>& errors() const { return errors_; }

  void setShowFrameRate(bool show) { showFrameRate_ = show; }
  /// Once a frame, with the time since the one before.
  void countFrame(double seconds);

  void addTo(Frame& frame, Size window) const;
  Frame progressBar(double share, std::string_view image, Size window) const;

  /// Answers nothing while the console is closed.
  std::function<std::optional<ConsoleView>()> console;

 private:
  class Painter;

  Scene& scene_;
  SharedGraphic dot_;  ///< What boxes are made of.
  std::deque<std::string> errors_;
  int errorLevel_ = static_cast<int>(ErrorLevel::notice);

  bool showFrameRate_ = false;
  double frameRate_ = 0;
  int framesCounted_ = 0;
  double secondsCounted_ = 0;
};

}  // namespace marrowick
