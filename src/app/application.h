// The running program: the window, the frame loop, and the `Runtime`, which a restart replaces.

#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "core/installed.h"
#include "core/random.h"
#include "platform/audio/audio.h"
#include "platform/graphics/window.h"
#include "platform/services/desktop.h"
#include "platform/storage/files.h"
#include "platform/storage/log_file.h"
#include "script/script_limits.h"
#include "season/progress/achievements.h"

namespace marrowick {

class Runtime;

struct ApplicationOptions {
  std::filesystem::path dataDirectory;
  std::filesystem::path userDirectory;
  std::uint64_t seed = 0;
  bool touchUI = true;
  bool needsDisplay = false;
  Audio::Output audio = Audio::Output::device;
  Desktop desktop;
  /// Is told of all that the console prints.
  std::function<void(std::string_view line)> onConsoleOutput;
  ScriptLimits scriptLimits;
};

class Application {
 public:
  /// Opens the window and starts the game. Throws when there can be no window.
  explicit Application(ApplicationOptions options);
  ~Application();

  /// Plays in real time until the game quits.
  void run();

  /// One frame but for its drawing: the input, and `seconds` of the timeline and the sound.
  void update(double seconds);

  /// As if the line had been typed into the console.
  void enterConsoleLine(std::string_view line);

  bool hasQuit() const;

 private:
  void start();
  void restartIfRequested();

  ApplicationOptions options_;
  Files files_;
  LogFile logFile_;
  Installed<Window> window_;
  Installed<Random> random_;
  Installed<Achievements> achievements_;
  std::unique_ptr<Runtime> runtime_;
};

}  // namespace marrowick
