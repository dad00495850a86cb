/*
 * Runs the game frame by frame and swaps in a new Runtime when a restart is requested. The loop
 * passes the time since the previous frame to update, draws, and sleeps. Both update and console
 * input end with the restart check, so a request takes effect once the runtime's own call has
 * returned. Window, files and random numbers outlive the swap.
 */
#include "app/application.h"

#include <chrono>
#include <thread>

#include "app/platform_settings.h"
#include "app/runtime.h"
#include "engine/lifecycle.h"

namespace marrowick {

Application::Application(ApplicationOptions options)
    : options_(std::move(options)),
      files_(options_.dataDirectory, options_.userDirectory),
      logFile_(files_),
      window_(files_, readPlatformSettings(files_).window),
      random_(options_.seed) {
  if (options_.needsDisplay && !window_->isOnADisplay()) {
    throw std::runtime_error("There is no display. To run without one, set SDL_VIDEODRIVER=dummy.");
  }
  start();
}

// Defined here because the header only declares Runtime, and unique_ptr needs the complete type to
// delete it.
Application::~Application() = default;

void Application::run() {
  using Time = std::chrono::steady_clock;
  using Seconds = std::chrono::duration<double>;

  Time::time_point previous = Time::now();
  while (!hasQuit()) {
    const Time::time_point now = Time::now();
    update(Seconds(now - std::exchange(previous, now)).count());
    if (!window_->isMinimised()) runtime_->draw();
    // A little short of a frame, so that a display that does set the pace is never missed.
    std::this_thread::sleep_until(now + Seconds(1.0 / (window_->refreshRate() + 1)));
  }
}

void Application::update(double seconds) {
  runtime_->update(seconds);
  restartIfRequested();
}

void Application::enterConsoleLine(std::string_view line) {
  if (hasQuit()) return;
  runtime_->enterConsoleLine(line);
  restartIfRequested();
}

bool Application::hasQuit() const {
  return current<Lifecycle>().quitRequested;
}

void Application::start() {
  const PlatformSettings settings = readPlatformSettings(files_);
  window_->apply(settings.window);
  runtime_ = std::make_unique<Runtime>(options_, settings, logFile_);
  runtime_->start();
}

void Application::restartIfRequested() {
  // Quitting wins over a restart requested at the same time.
  if (!current<Lifecycle>().restartRequested || hasQuit()) return;
  // Destroys the old runtime first; assignment in start alone would build the new one beside it.
  runtime_.reset();
  start();
}

}  // namespace marrowick
