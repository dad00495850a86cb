/*
 * Writes each line to the file before the console, and shows an error on the overlays, if there
 * are any, before logging it.
 */
#include "platform/console/game_log_output.h"

#include "core/installed.h"
#include "platform/console/console.h"
#include "platform/graphics/overlays.h"
#include "platform/storage/log_file.h"

namespace marrowick {

void GameLogOutput::writeLine(std::string_view line) {
  file_.writeLine(line);
  console_.add(line);
}

void GameLogOutput::showError(ErrorLevel level, std::string_view message) {
  if (auto* overlays = currentIfAny<Overlays>()) overlays->showError(level, message);
  // An empty message clears the shown errors and leaves no line in the log.
  if (!message.empty()) writeLine("ERROR: " + std::string(message));
}

}  // namespace marrowick
