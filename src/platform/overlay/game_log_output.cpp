/*
 * Passes lines to the file and then the console, and errors to the error line first.
 */
#include "platform/overlay/game_log_output.h"

#include "platform/overlay/console.h"
#include "platform/overlay/error_line.h"
#include "platform/storage/log_file.h"

namespace marrowick {

void GameLogOutput::writeLine(std::string_view line) {
  file_.writeLine(line);
  console_.add(line);
}

void GameLogOutput::showError(ErrorLevel level, std::string_view message) {
  errorLine_.show(level, message);
  // An empty message only clears the error line.
  if (!message.empty()) writeLine("ERROR: " + std::string(message));
}

}  // namespace marrowick
