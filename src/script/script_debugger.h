// The developer's debugger. At a break it shows the scripts' call stack, then evaluates lines as if
// they stood in the innermost script function, until it is told to go on.

#pragma once

#include "core/debugger.h"
#include "script/interpreter.h"
#include "script/script_state.h"

namespace marrowick {

class ScriptDebugger final : public Debugger {
 public:
  ScriptDebugger(Interpreter& interpreter, DebuggerTerminal terminal)
      : interpreter_(interpreter), terminal_(std::move(terminal)) {}

  void breakIn(std::string_view reason) override;

 private:
  void showStack(lua_State* lua) const;
  void evaluate(lua_State* lua, const std::string& line) const;

  Interpreter& interpreter_;
  DebuggerTerminal terminal_;
  bool stopped_ = false;
};

}  // namespace marrowick
