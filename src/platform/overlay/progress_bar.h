#pragma once

#include <string>

namespace marrowick {

/// What is shown in place of the scene while the game starts.
struct ProgressBar {
  int step = 0;
  int steps = 1;
  std::string image;
};

}  // namespace marrowick
