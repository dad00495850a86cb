// Takes the log to its file and to the console, and errors to the error line as well.

#pragma once

#include "core/log.h"

namespace marrowick {

class Console;
class ErrorLine;
class LogFile;

class GameLogOutput final : public LogOutput {
 public:
  GameLogOutput(LogFile& file, Console& console, ErrorLine& errorLine)
      : file_(file), console_(console), errorLine_(errorLine) {}

  void writeLine(std::string_view line) override;
  void showError(ErrorLevel level, std::string_view message) override;

 private:
  LogFile& file_;
  Console& console_;
  ErrorLine& errorLine_;
};

}  // namespace marrowick
