/*
 * Lets tests read and call script globals and make script values from C++, and resets the globals
 * when a fixture goes away.
 */
#include "support/core_fixture.h"

#include "core/scripting/globals.h"
#include "core/text.h"

namespace marrowick {

CoreFixture::~CoreFixture() {
  resetGameGlobals();
}

Value global(std::string_view path) {
  Value value = gameGlobals();
  for (const std::string& name : splitString(path, ".")) {
    // A part that parses as a number becomes a numeric key: "list.2" looks up 2, not "2". Each
    // part but the last must lead to a table.
    const std::optional<int> ordinal = parseInt(name);
    value = value.asTable()->get(ordinal ? Value(*ordinal) : Value(name));
  }
  return value;
}

Values callGlobal(std::string_view path, const Values& arguments) {
  return global(path).asFunction()->call(arguments);
}

Value makeTable(std::map<Value, Value> entries) {
  const auto table = std::make_shared<PlainTable>();
  table->entries = std::move(entries);
  return table;
}

Value makeFunction(std::function<Values(const Values&)> body) {
  struct Scripted : Function {
    std::function<Values(const Values&)> run;
    Values call(const Values& arguments) const override { return run(arguments); }
  };
  const auto function = std::make_shared<Scripted>();
  function->run = std::move(body);
  return function;
}

}  // namespace marrowick
