/*
 * Builds the table of names through which scripts reach the game, and routes calls between a game
 * function and the script that replaces it. Each Global enters itself in one shared tree of tables
 * as it is constructed, so reading or assigning a script global ends in its `get` or `set`. A
 * replaced operation called from C++ goes through `runReplacement`; if the script calls the
 * original, `callOriginal` sets a flag that makes the nested `runReplacement` stand aside. Forms
 * and answer checks are joined to operations by function address, whichever registers first.
 */
#include "core/scripting/globals.h"

#include <algorithm>
#include <functional>
#include <unordered_map>
#include <utility>

#include <fmt/core.h>

namespace marrowick {
namespace {

constexpr std::string_view scopeMark = "::";

// `is_transparent` lets the unordered maps be searched with a `string_view`, without building a
// `std::string` for each look-up.
struct NameHash {
  using is_transparent = void;
  std::size_t operator()(std::string_view name) const {
    return std::hash<std::string_view>()(name);
  }
};

/// The globals, or the members of one family such as `TShoot`.
class Namespace final : public Table {
 public:
  // Splits at the first "::" and recurses: "Drop::matches" makes or finds the family "Drop", which
  // then adds "matches" as its own member. The stored names therefore never contain the mark.
  void add(std::string_view name, Global& global) {
    if (const std::size_t end = name.find(scopeMark); end != std::string_view::npos) {
      auto& family = families_[std::string(name.substr(0, end))];
      if (!family) {
        family = std::make_shared<Namespace>();
        familyIndex_.emplace(name.substr(0, end), family.get());
      }
      family->add(name.substr(end + scopeMark.size()), global);
    } else if (!members_.emplace(name, &global).second) {
      throw std::logic_error(fmt::format("two globals are named {}", name));
    } else {
      memberIndex_.emplace(name, &global);
    }
  }

  // Looks at this level only: "Drop" is found, "Drop::matches" is not.
  bool has(std::string_view name) const {
    return memberIndex_.contains(name) || familyIndex_.contains(name);
  }

  void list(const std::string& prefix, std::vector<std::string>& lines) const {
    for (const auto& [name, member] : members_) lines.push_back(prefix + name + member->describe());
    for (const auto& [name, family] : families_) family->list(prefix + name + ".", lines);
  }

  void reset() {
    for (const auto& [name, member] : members_) member->reset();
    for (const auto& [name, family] : families_) family->reset();
  }

  // A member hides a family of the same name. A key that is not a string, or a name nobody
  // registered, gives nil rather than an error.
  Value get(const Value& key) const override {
    const auto* name = key.getIf<std::string>();
    if (!name) return {};
    if (const auto member = memberIndex_.find(*name); member != memberIndex_.end()) {
      return member->second->get();
    }
    // The index has only a raw pointer, while the Value must share ownership, so the pointer comes
    // from `families_`. That second look-up cannot miss, because `add` fills both maps together.
    const auto family = familyIndex_.find(*name);
    return family == familyIndex_.end() ? Value() : Value(families_.find(*name)->second);
  }

  // Only members can be assigned. Whole families and unknown names both end in "it cannot be
  // changed", and an error from the member's own `set` gets the key's name in front as well.
  void set(const Value& key, const Value& value) override {
    try {
      const auto member = members_.find(key.asString());
      if (member == members_.end()) throw ScriptError("it cannot be changed");
      member->second->set(value);
    } catch (const ScriptError& error) {
      throw ScriptError(fmt::format("{}: {}", key.toString(), error.what()));
    }
  }

  Values keys(Audience) const override {
    Values names;
    for (const auto& [name, member] : members_) names.emplace_back(name);
    // A family hidden by a member is left out, since `get` would answer the member; otherwise the
    // name would appear twice.
    for (const auto& [name, family] : families_) {
      if (!members_.contains(name)) names.emplace_back(name);
    }
    return names;
  }

 private:
  // Not owned: a Global enters its own address and is never taken out, so it must outlive every
  // use of the registry.
  std::map<std::string, Global*, std::less<>> members_;
  std::map<std::string, std::shared_ptr<Namespace>, std::less<>> families_;
  // The same, for the look-ups of every use, which need no order.
  std::unordered_map<std::string, Global*, NameHash, std::equal_to<>> memberIndex_;
  std::unordered_map<std::string, Namespace*, NameHash, std::equal_to<>> familyIndex_;
};

/// The operations by the address of their C++ function.
std::map<std::uintptr_t, Operation*>& operationsByFunction() {
  // Being local to the function, the map is built on first use, so static initializers can
  // register into it in whatever order they run. The maps below and the registry rely on the same
  // thing.
  static std::map<std::uintptr_t, Operation*> operations;
  return operations;
}

// Forms and operations register themselves from different libraries, in an order that nobody
// controls, so whichever comes second joins the two.
std::map<std::uintptr_t, const ScriptForm*>& formsByFunction() {
  static std::map<std::uintptr_t, const ScriptForm*> forms;
  return forms;
}

std::map<std::uintptr_t, const AnswerCheck*>& checksByFunction() {
  static std::map<std::uintptr_t, const AnswerCheck*> checks;
  return checks;
}

const std::shared_ptr<Namespace>& registry() {
  static const auto globals = std::make_shared<Namespace>();
  return globals;
}

/// Gives a variable a value until the end of the scope.
template <class T>
class ScopedValue {
 public:
  // The destructor restores the old value even when an exception leaves the scope, which keeps
  // nested calls of one operation from disturbing the outer call's state.
  ScopedValue(T& variable, T value) : variable_(variable), old_(std::exchange(variable, value)) {}
  ~ScopedValue() { variable_ = old_; }

 private:
  T& variable_;
  T old_;
};

/// Runs the game's own function for a script. A script's own failure passes through as it is;
/// anything else from beneath is a refusal in the name of the operation that the script called.
template <class Run, class Name>
Values runForScript(const Run& run, const Name& name) {
  // The order of the handlers matters: `bad_function_call` is itself a `std::exception`, so its
  // clearer message would be lost if the general handler came first.
  try {
    return run();
  } catch (const ScriptFault&) {
    throw;
  } catch (const std::bad_function_call&) {
    throw ScriptError(name("it was given nil where it needs a function"));
  } catch (const std::exception& error) {
    throw ScriptError(name(error.what()));
  }
}

}  // namespace

Global::Global(std::string_view name) {
  // Only the address is stored here. The derived object is not constructed yet, so the registry
  // must not call its virtual methods during `add`.
  registry()->add(name, *this);
}

/// The game's own function, whatever has replaced it since.
class Operation::Original final : public Function {
 public:
  explicit Original(Operation& operation) : operation_(operation) {}
  Values call(const Values& values) const override { return operation_.callOriginal(values); }

 private:
  Operation& operation_;
};

Operation::Operation(std::string_view name, const Signature& signature, Invoke invoke,
                     std::uintptr_t function)
    : Global(name),
      name_(name),
      signature_(signature),
      invoke_(invoke),
      original_(std::make_shared<Original>(*this)) {
  // `emplace` keeps the first operation registered for an address, and that is the one
  // `findGameOperation` answers.
  operationsByFunction().emplace(function, this);
  if (const auto form = formsByFunction().find(function); form != formsByFunction().end()) {
    setForm(*form->second);
  }
  if (const auto check = checksByFunction().find(function); check != checksByFunction().end()) {
    setAnswerCheck(*check->second);
  }
}

void attachScriptForm(std::uintptr_t function, const ScriptForm& form) {
  // Only the address is kept, so the form must live as long as the operation. A later form for the
  // same function takes the place of an earlier one.
  formsByFunction()[function] = &form;
  if (const auto found = operationsByFunction().find(function);
      found != operationsByFunction().end()) {
    found->second->setForm(form);
  }
}

/// "Drop.matches" for "Drop::matches", as scripts write it.
std::string Operation::scriptName() const {
  std::string name(name_);
  for (std::size_t mark = name.find(scopeMark); mark != std::string::npos;
       mark = name.find(scopeMark, mark)) {
    name.replace(mark, scopeMark.size(), ".");
  }
  return name;
}

// For "Drop.matches", the complaints "Drop.matches: no card" and "matches: no card" stay as they
// are, while "no card" becomes "Drop.matches: no card". The colon must follow directly, so
// "matchesAll: no card" still gets the prefix. For a name without a dot, `rfind` gives `npos`, and
// adding 1 wraps to 0, the whole name.
std::string Operation::refusal(std::string_view complaint) const {
  const std::string name = scriptName();
  const std::string_view member = std::string_view(name).substr(name.rfind('.') + 1);
  for (const std::string_view named : {std::string_view(name), member}) {
    if (complaint.starts_with(named) && complaint.substr(named.size()).starts_with(':'))
      return std::string(complaint);
  }
  return fmt::format("{}: {}", name, complaint);
}

void attachAnswerCheck(std::uintptr_t function, const AnswerCheck& check) {
  checksByFunction()[function] = &check;
  if (const auto found = operationsByFunction().find(function);
      found != operationsByFunction().end()) {
    found->second->setAnswerCheck(check);
  }
}

bool Operation::isPassedOn(const Values& values) const {
  return replacing_ && (!form_ || form_->answersAsItsFunction()) && values == replacing_->handed;
}

Values Operation::callOriginal(const Values& values) {
  // What a form shows of the caller's arguments may not be all of them, nor may it be built back
  // into them, so what is handed on unchanged reaches the game's function as the caller gave it.
  const bool passedOn = isPassedOn(values);
  std::optional<BoundArguments> arguments;
  try {
    if (passedOn) {
      arguments.emplace(signature_, replacing_->arguments, values);
    } else {
      arguments.emplace(scriptSignature(), values);
    }
  } catch (const ScriptError& error) {
    throw ScriptError(refusal(error.what()));
  }
  Values results;
  {
    // A form that did not reach the game's function leaves the wish unspent, however it ended.
    const ScopedValue wish(originalWanted_, isReplaced());
    // With the operation replaced, `originalWanted_` is now true. The C++ function called here
    // enters `runReplacement`, which takes the flag and answers nothing, so the function's own
    // body runs. Without it the replacement would call itself without end.
    results = runForScript(
        [&] { return form_ && !passedOn ? form_->invoke(*arguments) : invoke_(*arguments); },
        [this](std::string_view reason) { return refusal(reason); });
  }
  arguments->writeBack();
  // Remembers the answer in case the replacement fails later; a further call of the original
  // overwrites it. A null object still records that the work was done.
  if (replacing_) {
    std::optional<Answered>& previous = replacing_->previous;
    previous = arguments->answered();
    if (!previous) previous = Answered{results, nullptr};
  }
  return results;
}

// Holds the latest 64 results: the 65th drops the first. A reference from an earlier call thus
// lasts until 64 newer results of this operation have come in, or until `reset`.
Place::Pin Operation::keep(Place::Pin result) {
  constexpr std::size_t capacity = 64;
  if (results_.size() == capacity) results_.erase(results_.begin());
  return results_.emplace_back(std::move(result));
}

std::optional<Place::Pin> Operation::runReplacement(Arguments arguments) {
  // Takes the flag as it reads it, so just one entry is let through. If the game's body calls the
  // operation again, that call goes to the replacement.
  if (std::exchange(originalWanted_, false)) return std::nullopt;
  Replacing replacing{.arguments = arguments, .handed = {}, .previous = {}};
  const ScopedValue watching(replacing_, &replacing);
  try {
    // A copy of the pointer keeps the function alive should the script assign or reset this
    // operation while it runs.
    const FunctionPtr replacement = replacement_;
    Place::Pin answer = form_ ? form_->callReplacement(*replacement, arguments, replacing)
                              : callScript(*replacement, signature_, arguments, &replacing);
    if (check_) {
      // A refused answer is thrown to the handler below, so it takes the same way out as a script
      // that failed.
      if (const std::string reason = check_->refusal(answer.get(), arguments); !reason.empty()) {
        throw RefusedResult(replacement->origin(), reason);
      }
    }
    return keep(std::move(answer));
  } catch (const RefusedResult& refused) {
    reportScriptError(refused.naming(name_));
  } catch (const ScriptError& error) {
    reportScriptError(error);
  }
  // The work must be done once: not lost with the script, and not repeated.
  if (!replacing.previous) return std::nullopt;
  // If a replacement called the original, got 7 and then failed, the caller is given 7 and the
  // game's function does not run a second time.
  Place::Pin answer = replacing.previous->object;
  return keep(form_ ? form_->toGameAnswer(std::move(answer)) : std::move(answer));
}

// A mod that reads the operation before assigning its own function gets whatever was in force, so
// replacements can call one another in a chain.
Value Operation::get() const {
  return replacement_ ? replacement_ : original_;
}

void Operation::set(const Value& value) {
  const FunctionPtr& function = value.asFunction();
  // Assigning the original back ends the replacement, and `isReplaced` is false again.
  replacement_ = function == original_ ? nullptr : function;
}

// A parameter passed by pointer gets a "?", as in "(Game, integer?) -> boolean". The text starts
// as "(", so a length above 1 means that a parameter is already written and a comma is due.
std::string Operation::describe() const {
  const auto nameOf = [](const Parameter& parameter) {
    return parameter.type().name() + (parameter.passing == Passing::pointer ? "?" : "");
  };
  const Signature& signature = scriptSignature();
  std::string text = "(";
  for (const Parameter& parameter : signature.parameters) {
    text += (text.size() > 1 ? ", " : "") + nameOf(parameter);
  }
  text += ")";
  return signature.result.type ? text + " -> " + nameOf(signature.result) : text;
}

// The form and the answer check stay, since they belong to the game and not to the scripts.
// Clearing `results_` releases the kept answers, so C++ code must no longer hold references to
// them.
void Operation::reset() {
  replacement_ = nullptr;
  results_.clear();
  originalWanted_ = false;
}

namespace {

// A `find` that throws a `logic_error` counts as having no object at the moment, just like one
// that answers null.
bool isInstalled(void* (*find)()) {
  try {
    return find() != nullptr;
  } catch (const std::logic_error&) {
    return false;
  }
}

}  // namespace

Variable::Variable(std::string_view name, TypeRef type, void* (*find)(), bool readOnly)
    : Global(name), type_(type), find_(find), readOnly_(readOnly) {}

// Leaves `type_` and `find_` null and `readOnly_` true, so `set` refuses before it would use
// either of them.
Variable::Variable(std::string_view name, Value (*make)()) : Global(name), make_(make) {}

Value Variable::get() const {
  if (make_) return make_();
  // The view outlives the record it shows, so each use asks again whether there is one and answers
  // nil if not.
  if (!view_.isNil()) return isInstalled(find_) ? view_ : Value();
  const Place place = Place::global(find_).readOnly(readOnly_);
  if (!place.find()) return {};
  Value view = type_().view(place);
  // Only table views are kept; other values are viewed afresh on each read.
  if (dynamic_cast<const TableType*>(&type_())) view_ = view;
  return view;
}

void Variable::set(const Value& value) {
  if (readOnly_) throw ScriptError("it cannot be changed");
  Reading reading;
  type_().assign(find_(), value, reading);
}

std::string Variable::describe() const {
  // A value that is made anew is known only once it is made.
  return ": " + (type_ ? type_().name() : std::string("value"));
}

Value findGameOperation(std::uintptr_t function) {
  const auto found = operationsByFunction().find(function);
  return found == operationsByFunction().end() ? Value() : found->second->get();
}

TablePtr gameGlobals() {
  return registry();
}

std::vector<std::string> listGameGlobals() {
  std::vector<std::string> lines;
  registry()->list("", lines);
  // `list` gives the members of a level before its families, so the finished lines need sorting as
  // a whole.
  std::sort(lines.begin(), lines.end());
  return lines;
}

bool isGameGlobal(std::string_view name) {
  return registry()->has(name);
}

void resetGameGlobals() {
  registry()->reset();
}

}  // namespace marrowick
