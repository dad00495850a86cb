// Calls across the border, in both directions, for a signature that is known at run time.

#pragma once

#include "core/scripting/script_type.h"

namespace marrowick {

enum class Passing { value, reference, pointer };

struct Parameter {
  TypeRef type = nullptr;  ///< Null for a result of `void`.
  Passing passing = Passing::value;
  bool isConst = false;
};

struct Signature {
  std::span<const Parameter> parameters;
  Parameter result;
};

/// The address of each argument. For a pointer parameter it is the pointer itself.
using Arguments = std::span<void* const>;

/// A script's arguments as C++ objects, for the length of one call.
class BoundArguments {
 public:
  BoundArguments(const Signature& signature, const Values& values);

  Arguments addresses() const { return addresses_; }
  /// Lets the script see what the call did to those of its own tables that it passed by reference.
  void writeBack() const;

  /// The call's result as the script gets it. A record that is returned for changing is shown where
  /// it lies, if it is `Shared` or a near part of an argument or a global; any other is copied.
  Values resultToValues(const Parameter& result, void* object) const;

 private:
  struct Copy {
    TablePtr original;
    Value copy;
  };

  const Values& values_;
  std::vector<Place::Pin> objects_;
  std::vector<void*> addresses_;
  std::vector<Copy> copies_;
};

/// Results of a script that the game cannot take, from a script that stands in for an operation.
class RefusedResult : public ScriptError {
 public:
  RefusedResult(std::string origin, std::string_view reason);

  /// The complaint, naming the operation that the script replaces.
  ScriptError naming(std::string_view operation) const;

 private:
  std::string origin_;
  std::string reason_;
};

/// Calls a script, and gives its results as `resultFromValues` does. Arguments are lent to it until
/// it returns.
Place::Pin callScript(const Function& function, const Signature& signature, Arguments arguments);

/// A script's results as the C++ object that its caller expects; null for `void` or a null pointer.
/// What the script made is refused unless the caller can use it (`ScriptType::requireWhole`).
Place::Pin resultFromValues(const Parameter& result, const Values& values);

/// The operation that the game offers scripts for the C++ function at this address, as `get` of
/// the operation gives it; nil for a function that is none.
Value findGameOperation(std::uintptr_t function);

/// Shows a script's failure on the error line, where the game goes on without the script.
void reportScriptError(const ScriptError& error);

}  // namespace marrowick
