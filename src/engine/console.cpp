/*
 * Runs the lines typed into the console and copies stretches of the log to it. A typed line is
 * split into words; the first is matched against three built-in words and then against the
 * installed table, whose command receives the rest as arguments. The help text goes out through
 * rkLog, while printLog writes to the console directly.
 */
#include "engine/console.h"

#include <algorithm>
#include <variant>

#include "core/installed.h"
#include "core/lists.h"
#include "core/script_split.h"
#include "core/scripting/moddable.h"
#include "engine/log_view.h"

namespace marrowick {
namespace {

constexpr std::string_view helpLines[] = {
    "Press ESC to exit console",
    "Type any variable to print its value",
    "Type any function to execute it",
    "EXEC:[code] runs the code given there, which is useful for assigning values",
    "Type \"clear\" to remove errors on top of screen",
    "---------------------------",
    "Commands during match:",
    "%cards - list all card IDs",
    "%add cardID - add card to opponent hand",
    "%get cardID - get card into your hand",
    "%put cardID - put card on top of your draw pile",
    "%fill - add all possible cards into your draw pile",
    "%purge - clear opponent hand",
    "%fouls yourCount opponentCount",
    "%score yoursPTS opponentPTS",
    "%time secondsPassed",
};

}  // namespace

void consoleCommand(std::string_view text) {
  MODDABLE(consoleCommand, text);
  if (text.empty()) return;
  auto split = splitStringForScripts(text, " ");
  // The splitter can answer with a bare string; wrapping it in a list keeps the std::get below
  // from throwing.
  if (auto* word = std::get_if<std::string>(&split)) split = std::vector<std::string>{*word};
  const auto& pieces = std::get<std::vector<std::string>>(split);
  if (pieces.empty()) return;
  const std::string& word = pieces.front();
  const auto& commands = current<ConsoleCommands>().byWord;
  if (word == "help") {
    for (const std::string_view line : helpLines) rkLog(line);
  } else if (word == "log") {
    showLogView();
  } else if (word == "logoff") {
    hideLogView();
  } else if (const auto command = commands.find(word); command != commands.end()) {
    // The word itself is left out: "a b c" hands over {"b", "c"}. An unknown word does nothing.
    command->second({pieces.begin() + 1, pieces.end()});
  }
}

void printLog(std::optional<int> offsetStart, std::optional<int> count) {
  MODDABLE(printLog, offsetStart, count);
  constexpr int usualCount = 33;
  const std::vector<std::string> lines = current<Log>().oldestFirst();
  // With 100 lines and an offset of 10, 90 remain, and the usual 33 are lines[89] down to
  // lines[57]. A negative offset counts as 0.
  const int available = length(lines) - std::max(offsetStart.value_or(0), 0);
  if (available <= 0) {
    return rnConsoleAdd(current<Log>().wrapped ? "[cannot go back that much]" : "[nothing there]");
  }
  // A negative count prints nothing.
  const int printed = std::min(available, count.value_or(usualCount));
  for (int back = 1; back <= printed; ++back) rnConsoleAdd(lines[available - back]);
}

}  // namespace marrowick
