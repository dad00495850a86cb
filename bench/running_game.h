/*
 * Runs an Application that advances only when a benchmark calls update, and times a piece of work
 * on the steady clock.
 */
#pragma once

#include <chrono>

#include "app/application.h"
#include "platform/scene/timeline.h"
#include "support/temporary_directory.h"

namespace marrowick {

/// The game in a real window, on a clock that the benchmark turns.
struct RunningGame {
  static constexpr double longFrame = 0.1;

  // Declared before the application, whose options read its path, and so destroyed after it.
  TemporaryDirectory userDirectory;
  Application application{{.dataDirectory = findDataDirectory().value(),
                           .userDirectory = userDirectory.path(),
                           .seed = 1,
                           .needsDisplay = true}};

  // Steps by 0.1 s at a time without drawing; a timeline that never empties would keep it here.
  void settle() {
    while (!current<Timeline>().isIdle()) application.update(longFrame);
  }
};

template <class Work>
double millisecondsOf(Work work) {
  const auto start = std::chrono::steady_clock::now();
  work();
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
      .count();
}

}  // namespace marrowick
