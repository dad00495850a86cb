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

/// What the game's own function answered a script: the values that the script was given, and the
/// C++ object behind them. A replacement that hands the same values on answers that same object,
/// with all that the values do not show of it.
struct Answered {
  Values values;
  Place::Pin object;
};

/// A script's arguments as C++ objects, for the length of one call.
class BoundArguments {
 public:
  BoundArguments(const Signature& signature, const Values& values);
  /// The objects of a caller in C++, which `values` show a script: those passed by value are
  /// copied, since the call may move from them, and the others are the caller's own.
  BoundArguments(const Signature& signature, Arguments addresses, const Values& values);

  Arguments addresses() const { return addresses_; }
  /// Lets the script see what the call did to those of its own tables that it passed by reference.
  void writeBack() const;

  /// The call's result as the script gets it. A record that is returned for changing is shown where
  /// it lies, if it is `Shared` or a near part of an argument or a global; any other is copied.
  Values resultToValues(const Parameter& result, void* object) const;
  /// The latest result that `resultToValues` gave.
  const std::optional<Answered>& answered() const { return answered_; }

 private:
  struct Copy {
    TablePtr original;
    Value copy;
  };

  const Values& values_;
  std::vector<Place::Pin> objects_;
  std::vector<void*> addresses_;
  std::vector<Copy> copies_;
  mutable std::optional<Answered> answered_;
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

/// What a script that replaces an operation for a caller in C++ shares with that operation while it
/// runs.
struct Replacing {
  /// The C++ caller's own arguments.
  Arguments arguments;
  /// What the script was handed for them.
  Values handed;
  /// What the game's own function last answered the script.
  std::optional<Answered> previous;
};

/// Calls a script, and gives its results as `resultFromValues` does. Arguments are lent to it until
/// it returns, and `replacing` keeps what it was handed. When the script answers just what
/// `replacing->previous` holds by then, its object is the answer.
Place::Pin callScript(const Function& function, const Signature& signature, Arguments arguments,
                      Replacing* replacing = nullptr);

/// A script's results as the C++ object that its caller expects; null for `void` or a null pointer.
/// What the script made is refused unless the caller can use it (`ScriptType::requireWhole`).
Place::Pin resultFromValues(const Parameter& result, const Values& values);

/// The operation that the game offers scripts for the C++ function at this address, as `get` of
/// the operation gives it; nil for a function that is none.
Value findGameOperation(std::uintptr_t function);

/// Shows a script's failure on the error line, where the game goes on without the script.
void reportScriptError(const ScriptError& error);

}  // namespace marrowick
