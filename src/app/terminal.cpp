#include "app/terminal.h"

#include <iostream>

namespace marrowick {

void printLine(std::string_view line) {
  // The log ends every line with a blank.
  if (line.ends_with(' ')) line.remove_suffix(1);
  std::cout << line << std::endl;
}

std::optional<std::string> promptForLine() {
  std::cout << "debug> " << std::flush;
  std::string line;
  if (!std::getline(std::cin, line)) return std::nullopt;
  return line;
}

}  // namespace marrowick
