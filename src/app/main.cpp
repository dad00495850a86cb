/*
 * Reads the command line, starts the application and plays until it quits. Lines given with --exec
 * are entered once start-up is over, and their presence also turns on printing and lifts the need
 * for a display. A standard exception from any of this ends in a message and a failing exit
 * status.
 */
#include <cstdlib>
#include <iostream>
#include <random>

#include <CLI/CLI.hpp>

#include "app/application.h"
#include "app/terminal.h"
#include "menus/main_menu.h"

namespace marrowick {
namespace {

std::filesystem::path requireDataDirectory() {
  if (const auto directory = findDataDirectory()) return *directory;
  throw std::runtime_error(
      "The game's data directory, \"wrenfold\", is missing or incomplete. scripts/play builds it.");
}

void play(const std::vector<std::string>& consoleLines) {
  // Of start-up's many lines, only the errors are worth printing.
  bool hasStarted = false;
  const auto printOutput = [&](std::string_view line) {
    if (!consoleLines.empty() && (hasStarted || line.starts_with("ERROR:"))) printLine(line);
  };
  // Start-up happens inside this constructor, while hasStarted is still false. A display is
  // required only without console lines and with SDL_VIDEODRIVER unset.
  Application application(
      {.dataDirectory = requireDataDirectory(),
       .userDirectory = findUserDirectory(),
       .seed = std::random_device()(),
       .needsDisplay = consoleLines.empty() && !environmentVariable("SDL_VIDEODRIVER"),
       .onConsoleOutput = printOutput});
  hasStarted = true;
  // If a line quits the game, later lines are ignored and run returns at once.
  for (const std::string& line : consoleLines) application.enterConsoleLine(line);
  application.run();
}

}  // namespace
}  // namespace marrowick

int main(int argc, char** argv) {
  CLI::App commandLine("Marrowick, a basketball deck-building card game.");
  std::vector<std::string> consoleLines;
  commandLine.set_version_flag("--version", std::string(marrowick::gameVersion));
  commandLine
      .add_option("--exec", consoleLines,
                  "Enter a line in the console after start-up, and print the console's output. "
                  "May be repeated")
      ->type_name("LINE")
      ->allow_extra_args(false);
  // Returns from main on a bad option, and also after --help or --version.
  CLI11_PARSE(commandLine, argc, argv);

  try {
    marrowick::play(consoleLines);
    return EXIT_SUCCESS;
  } catch (const std::exception& failure) {
    std::cerr << "Marrowick cannot start. " << failure.what() << '\n';
    return EXIT_FAILURE;
  }
}
