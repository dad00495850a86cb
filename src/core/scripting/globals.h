// The names that the game offers to scripts. Each registers itself before `main` runs; see
// `MODDABLE` and `EXPOSE` in "moddable.h".

#pragma once

#include "core/scripting/call.h"

namespace marrowick {

class Global {
 public:
  /// "TShoot::onCardPlay" is the entry `onCardPlay` of the table `TShoot`. Where `Engine` is a
  /// record, "Engine::setVisibleScreen" is reached through that record's field (see
  /// `addOperation`).
  explicit Global(std::string_view name);
  virtual ~Global() = default;
  Global(const Global&) = delete;
  Global& operator=(const Global&) = delete;

  virtual Value get() const = 0;
  virtual void set(const Value& value) = 0;
  /// What follows the name in the list of globals: "(Game, integer) -> boolean" or ": Game".
  virtual std::string describe() const = 0;
  /// Forgets what scripts did to it.
  virtual void reset() {}
};

/// How scripts call an operation whose arguments, in the game's contract with mods, are not those
/// of its C++ function. See "script_form.h".
class ScriptForm {
 public:
  virtual ~ScriptForm() = default;

  virtual const Signature& signature() const = 0;
  /// A script's call, with the form's arguments.
  virtual Values invoke(const BoundArguments& arguments) const = 0;
  /// Calls a script that replaces the operation for a caller in C++, whose arguments these are: the
  /// script is given them in the form's shape.
  virtual Place::Pin callReplacement(const Function& script, Arguments arguments,
                                     Replacing& replacing) const = 0;
  /// The form's answer as the C++ function gives it.
  virtual Place::Pin toGameAnswer(Place::Pin answer) const = 0;
  /// Whether the form answers a script as the C++ function does.
  virtual bool answersAsItsFunction() const = 0;
};

/// What a replacement of an operation may answer, beyond what the answer's type allows. See
/// `SCRIPT_ANSWER` in "moddable.h".
class AnswerCheck {
 public:
  virtual ~AnswerCheck() = default;

  /// Why the game cannot use `answer` in a call with these arguments; empty when it can.
  virtual std::string refusal(void* answer, Arguments arguments) const = 0;
};

/// Makes `form` the script side of the operation of the C++ function at this address, whether that
/// operation has been registered yet or not.
void attachScriptForm(std::uintptr_t function, const ScriptForm& form);

/// Has the answers of a replacement of the C++ function at this address checked.
void attachAnswerCheck(std::uintptr_t function, const AnswerCheck& check);

/// A function of the game, which a script can call and replace.
class Operation final : public Global {
 public:
  using Invoke = Values (*)(const BoundArguments& arguments);

  /// `function` is the address of the C++ function, by which `findGameOperation` finds it.
  Operation(std::string_view name, const Signature& signature, Invoke invoke,
            std::uintptr_t function);

  bool isReplaced() const { return replacement_ != nullptr; }

  /// What the replacement answers, or nothing when the game's own function has to run: because the
  /// replacement asked for it, or because the replacement failed before it did.
  std::optional<Place::Pin> runReplacement(Arguments arguments);

  /// What a script passes and is answered.
  const Signature& scriptSignature() const { return form_ ? form_->signature() : signature_; }
  void setForm(const ScriptForm& form) { form_ = &form; }
  void setAnswerCheck(const AnswerCheck& check) { check_ = &check; }

  Value get() const override;
  void set(const Value& value) override;
  std::string describe() const override;
  void reset() override;

 private:
  class Original;

  Values callOriginal(const Values& values);
  /// Whether a script's call of the original hands on just what the running replacement was handed
  /// for a caller in C++, who is then served with its own arguments.
  bool isPassedOn(const Values& values) const;
  std::string scriptName() const;
  /// The complaint, begun with the operation's name unless it is begun with it already.
  std::string refusal(std::string_view complaint) const;
  Place::Pin keep(Place::Pin result);

  std::string_view name_;
  const Signature& signature_;
  Invoke invoke_;
  const ScriptForm* form_ = nullptr;
  const AnswerCheck* check_ = nullptr;
  FunctionPtr original_;
  FunctionPtr replacement_;
  bool originalWanted_ = false;
  /// What the replacement that runs for a caller in C++ was handed, and where its last call of the
  /// original leaves its results.
  Replacing* replacing_ = nullptr;
  /// Keeps alive the latest results, which callers may hold by reference.
  std::vector<Place::Pin> results_;
};

/// A record or a constant of the game.
class Variable final : public Global {
 public:
  /// The object that `find` answers at the time of each use.
  Variable(std::string_view name, TypeRef type, void* (*find)(), bool readOnly);
  /// A value that is made anew for each use.
  Variable(std::string_view name, Value (*make)());

  Value get() const override;
  void set(const Value& value) override;
  std::string describe() const override;

 private:
  TypeRef type_ = nullptr;
  void* (*find_)() = nullptr;
  Value (*make_)() = nullptr;
  bool readOnly_ = true;
  /// A table's view walks its way to the installed record at every use, so one serves them all.
  mutable Value view_;
};

/// Every registered name, as one table. Setting a name that is not there is an error.
TablePtr gameGlobals();

/// Every name that scripts can reach, one a line in the order of names, with what `describe` says:
/// "TShoot.onCardPlay(Alerting, {Card})". A change here is a change of what mods are offered.
std::vector<std::string> listGameGlobals();

/// Whether the game has a global of this name, even one that is nil at the moment.
bool isGameGlobal(std::string_view name);

/// Drops every replacement. The script state calls it as it goes away.
void resetGameGlobals();

}  // namespace marrowick
