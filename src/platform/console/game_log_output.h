// Takes the log to its file and to the console, and errors to the error line as well.

#pragma once

#include "core/log.h"

namespace marrowick {

class Console;
class LogFile;

class GameLogOutput final : public LogOutput {
 public:
  GameLogOutput(LogFile& file, Console& console) : file_(file), console_(console) {}

  void writeLine(std::string_view line) override;
  void showError(ErrorLevel level, std::string_view message) override;

 private:
  LogFile& file_;
  Console& console_;
};

}  // namespace marrowick
