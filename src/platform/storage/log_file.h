// This run's log, as "log.txt" in the user's directory. It never grows past a limit: the older half
// makes way, since the last lines are the ones that explain a failure.

#pragma once

#include <cstdio>
#include <memory>
#include <string_view>

namespace marrowick {

class Files;

class LogFile {
 public:
  static constexpr std::size_t maxSize = 1 << 20;

  /// Empties the log of the previous run. When the file cannot be opened, lines go nowhere.
  explicit LogFile(const Files& files);

  void writeLine(std::string_view line);

 private:
  void dropOlderHalf();

  const Files& files_;
  std::unique_ptr<std::FILE, int (*)(std::FILE*)> file_;
  std::size_t size_ = 0;
};

}  // namespace marrowick
