#pragma once

#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "core/installed.h"
#include "core/log.h"
#include "core/random.h"
#include "core/scripting/value.h"

namespace marrowick {

/// Keeps everything that is logged or put on the error line.
class RecordedLog : public LogOutput {
 public:
  std::vector<std::string> lines;
  std::vector<std::string> errors;

  void writeLine(std::string_view line) override { lines.emplace_back(line); }
  void showError(ErrorLevel, std::string_view message) override { errors.emplace_back(message); }
};

/// The services that all of the game leans on: a log and a seeded generator.
class CoreFixture : public testing::Test {
 protected:
  ~CoreFixture() override;

  Installed<Log> ring;
  Installed<LogOutput, RecordedLog> log;
  Installed<Random> random;
};

// For tests that look at the game as a script does, without a script state.

/// A global by its dotted name, such as "Engine.screens.menu".
Value global(std::string_view path);
Values callGlobal(std::string_view path, const Values& arguments = {});
Value makeTable(std::map<Value, Value> entries);
Value makeFunction(std::function<Values(const Values&)> body);

}  // namespace marrowick
