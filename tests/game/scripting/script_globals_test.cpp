// The names that mods are offered, with what each operation takes and answers, are a contract: a
// change to them in C++ has to be a change to this list as well.

#include <algorithm>
#include <cstdlib>
#include <fstream>

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "core/scripting/globals.h"

namespace marrowick {
namespace {

constexpr const char* rewriteVariable = "MARROWICK_WRITE_GLOBALS";

std::vector<std::string> readLines(const char* path) {
  std::ifstream file(path);
  std::vector<std::string> lines;
  for (std::string line; std::getline(file, line);) lines.push_back(line);
  return lines;
}

std::vector<std::string> without(const std::vector<std::string>& lines,
                                 const std::vector<std::string>& others) {
  std::vector<std::string> rest;
  std::set_difference(lines.begin(), lines.end(), others.begin(), others.end(),
                      std::back_inserter(rest));
  return rest;
}

TEST(ScriptGlobals, AreThoseOfTheCommittedList) {
  const std::vector<std::string> offered = listGameGlobals();
  if (std::getenv(rewriteVariable)) {
    std::ofstream(SCRIPT_GLOBALS) << fmt::format("{}\n", fmt::join(offered, "\n"));
  }
  std::vector<std::string> committed = readLines(SCRIPT_GLOBALS);
  std::sort(committed.begin(), committed.end());
  const std::vector<std::string> lost = without(committed, offered);
  const std::vector<std::string> gained = without(offered, committed);
  EXPECT_TRUE(lost.empty() && gained.empty())
      << fmt::format("Mods would lose:\n  {}\nand gain:\n  {}\n", fmt::join(lost, "\n  "),
                     fmt::join(gained, "\n  "))
      << fmt::format(
             "When that is meant, rewrite the list with {}=1 game_tests "
             "--gtest_filter=ScriptGlobals.*, and then the guide's reference with "
             "scripts/script-reference",
             rewriteVariable);
}

}  // namespace
}  // namespace marrowick
