// How the game's functions and records get their script names. For source files only.
//
//   bool isEndOfQuarter(const Game& game) {
//     MODDABLE(isEndOfQuarter, game);
//     ...
//   }
//
// offers the function to scripts and lets a mod replace it, for callers in C++ too. It costs one
// branch while nothing is replaced. It must be the first line, name every parameter, and stand in
// a free function that is not overloaded. "type_of.h" lists the types that can cross; of
// parameters, a pointer may be nil and a reference may not. Where mods are to pass other arguments
// than the C++ function takes, "script_form.h" gives the operation a form of its own.
//
//   SCRIPT_ANSWER(rkGetRandomInt, [](int answer, int low, int high) { ... });
//
// stands beside such a function, at namespace scope, where its answer's type allows more than the
// game can use. The check is given the answer, and the call's arguments or nothing else, and
// answers why the game cannot use it, or an empty text. It runs only on what a replacement
// answers: the refusal goes to the error line, and the game's own function answers instead.
//
//   EXPOSE(Engine, engine());
//   EXPOSE(Origin, enumTable<Origin>());
//
// offer a record or a constant. The expression is evaluated at every use.

#pragma once

#include <algorithm>

#include "core/scripting/fields.h"
#include "core/scripting/globals.h"

namespace marrowick {

/// A string literal as a template argument.
template <std::size_t size>
struct ScriptName {
  constexpr ScriptName(const char (&literal)[size]) { std::copy_n(literal, size, text); }
  char text[size]{};
};

namespace detail {

template <auto function>
using BindingOf = Binding<std::remove_pointer_t<decltype(function)>>;

template <auto function>
Values invokeOperation(const BoundArguments& arguments) {
  return BindingOf<function>::invoke(function, arguments);
}

template <class Result>
struct Replaced {
  std::optional<Place::Pin> result;

  explicit operator bool() const { return result.has_value(); }
  Result take() const {
    if constexpr (!std::is_void_v<Result>) return fromAddress<Result>(result->get());
  }
};

template <class Result, class... Parameters>
[[gnu::cold, gnu::noinline]] Replaced<Result> runReplacement(
    Operation& operation, Result (*)(Parameters...),
    const std::remove_reference_t<Parameters>&... arguments) {
  const auto run = [&](Arguments addresses) { return operation.runReplacement(addresses); };
  return {Binding<Result(Parameters...)>::withAddresses(run, arguments...)};
}

template <class Call>
struct AnswerOf;

template <class Result, class... Parameters>
struct AnswerOf<Result(Parameters...)> {
  using type = Result;
};

template <auto function, class Check>
class AnswerCheckOf final : public AnswerCheck {
  using Answer = typename AnswerOf<std::remove_pointer_t<decltype(function)>>::type;

 public:
  explicit AnswerCheckOf(Check check) : check_(std::move(check)) {}

  std::string refusal(void* answer, Arguments arguments) const override {
    decltype(auto) given = viewAddress<Answer>(answer);
    if constexpr (std::is_invocable_v<const Check&, decltype(given)>) {
      return check_(given);
    } else {
      return BindingOf<function>::withObjects(arguments, [&](const auto&... parameters) {
        return std::string(check_(given, parameters...));
      });
    }
  }

 private:
  Check check_;
};

template <auto function, class Check>
bool attachCheck(Check check) {
  static const AnswerCheckOf<function, Check> answerCheck(std::move(check));
  attachAnswerCheck(reinterpret_cast<std::uintptr_t>(function), answerCheck);
  return true;
}

template <class Access>
Variable makeVariable(std::string_view name, Access) {
  using Found = decltype(Access()());
  if constexpr (std::is_reference_v<Found>) {
    using T = std::remove_cvref_t<Found>;
    return {name, &typeOf<T>, []() -> void* { return const_cast<T*>(&Access()()); },
            std::is_const_v<std::remove_reference_t<Found>>};
  } else {
    return {name, [] { return toValue(Access()()); }};
  }
}

}  // namespace detail

/// Naming this is what registers the operation.
template <ScriptName name, auto function>
inline Operation operationOf(name.text, detail::BindingOf<function>::signature,
                             &detail::invokeOperation<function>,
                             reinterpret_cast<std::uintptr_t>(function));

/// A field that holds one of the game's operations, which takes the record first: a script calls
/// `Engine:setVisibleScreen(actor)`, and a function assigned to the field replaces the operation
/// for the game too. `name` is the record's and the field's, as in "Engine::setVisibleScreen".
template <ScriptName name, auto function, class Record>
void addOperation(Fields<Record>& fields) {
  Operation& operation = operationOf<name, function>;
  const std::string_view qualified = name.text;
  fields.addComputed(
      std::string(qualified.substr(qualified.rfind(':') + 1)),
      [&operation](const Record&) { return operation.get(); },
      [&operation](Record&, const Value& value) { operation.set(value); }, Saved::no);
}

}  // namespace marrowick

#define MODDABLE(...) MODDABLE_AS(MARROWICK_NAME_OF(__VA_ARGS__, ), __VA_ARGS__)

/// For a function whose script name cannot be its name in C++.
#define MODDABLE_AS(name, ...)                                                                  \
  if (auto& modOperation = ::marrowick::operationOf<name, &MARROWICK_FIRST(__VA_ARGS__, )>;     \
      modOperation.isReplaced()) [[unlikely]]                                                   \
    if (const auto modResult = ::marrowick::detail::runReplacement(modOperation, &__VA_ARGS__)) \
  return modResult.take()

#define SCRIPT_ANSWER(function, ...)                                            \
  [[maybe_unused]] static const bool MARROWICK_JOIN(answerCheck, __COUNTER__) = \
      ::marrowick::detail::attachCheck<&function>(__VA_ARGS__)

#define EXPOSE(name, ...)                                             \
  static ::marrowick::Variable MARROWICK_JOIN(exposed, __COUNTER__) = \
      ::marrowick::detail::makeVariable(#name, []() -> decltype(auto) { return (__VA_ARGS__); })

#define MARROWICK_FIRST(first, ...) first
#define MARROWICK_NAME_OF(first, ...) #first
#define MARROWICK_JOIN(a, b) MARROWICK_JOIN_EXPANDED(a, b)
#define MARROWICK_JOIN_EXPANDED(a, b) a##b
