// When the arguments that mods pass to an operation are not those of its C++ function. For source
// files only.
//
// A function of the rules cannot see the campaign, so it is handed what it needs of it:
//
//   GamePtr createNewGame(const MatchSetup& setup) {
//     MODDABLE(createNewGame, setup);
//     ...
//   }
//
// while mods call `createNewGame()`. A folder that can see the campaign gives the operation that
// form, in one line:
//
//   SCRIPT_FORM(createNewGame, [] { return createNewGame(getMatchSetup()); });
//
// A script's call then passes the form's arguments, and the form makes the C++ call. A mod that
// replaces the operation writes its function with the form's arguments, and C++ callers still reach
// it: the form's parameters have to be the first of the C++ ones, which are handed over and the
// rest dropped, or a second function turns the C++ arguments into a tuple of the form's:
//
//   SCRIPT_FORM(prepareBattle, [](Game& game, Matchup& match) { ... },
//               [](Game& game, Team& home, Team& away) { return std::tuple<Game&, Matchup>(...);
//               });
//
// The form answers what the C++ function answers, unless a third function turns the form's answer
// into the C++ one for the game's callers (a pointer comes back as a `shared_ptr` that keeps it):
//
//   SCRIPT_FORM(randomCard, [](const CardFilter& filter) -> Value { ... }, FirstArguments(),
//               [](const Value& card) { return fromValue<Nullable<Card>>(card); });

#pragma once

#include <tuple>

#include "core/scripting/moddable.h"

namespace marrowick {

/// The form takes the first of the C++ function's arguments.
struct FirstArguments {};

/// The form answers as the C++ function does.
struct SameAnswer {};

namespace detail {

template <class Callable>
struct CallOf : CallOf<decltype(&Callable::operator())> {};

template <class Result, class Lambda, class... Parameters>
struct CallOf<Result (Lambda::*)(Parameters...) const> {
  using type = Result(Parameters...);
};

template <class Result, class... Parameters>
struct CallOf<Result (*)(Parameters...)> {
  using type = Result(Parameters...);
};

template <class Call>
struct Form;

template <class Result, class... Parameters>
struct Form<Result(Parameters...)> {
  using Bound = Binding<Result(Parameters...)>;
  using Answer = Result;

  template <class... Given>
  static std::tuple<Parameters...> takeFirst(Given&&... given) {
    static_assert(sizeof...(Parameters) <= sizeof...(Given), "the form takes more than is given");
    auto all = std::forward_as_tuple(given...);
    return [&]<std::size_t... index>(std::index_sequence<index...>) {
      return std::tuple<Parameters...>(std::get<index>(all)...);
    }
    (std::index_sequence_for<Parameters...>());
  }
};

template <auto function, class Call, class ToForm, class ToAnswer>
class FormOf final : public ScriptForm {
  using Shape = Form<typename CallOf<Call>::type>;
  using Native = BindingOf<function>;
  using Answer = typename Form<std::remove_pointer_t<decltype(function)>>::Answer;

 public:
  FormOf(Call call, ToForm toForm, ToAnswer toAnswer)
      : call_(std::move(call)), toForm_(std::move(toForm)), toAnswer_(std::move(toAnswer)) {}

  const Signature& signature() const override { return Shape::Bound::signature; }

  Values invoke(const BoundArguments& arguments) const override {
    return Shape::Bound::invoke(call_, arguments);
  }

  Place::Pin callReplacement(const Function& script, Arguments arguments,
                             Replacing& replacing) const override {
    return Native::withObjects(arguments, [&](auto&&... given) {
      return std::apply(
          [&](const auto&... shaped) {
            const auto run = [&](Arguments addresses) {
              return callScript(script, Shape::Bound::signature, addresses, &replacing);
            };
            return toGameAnswer(Shape::Bound::withAddresses(run, shaped...));
          },
          shape(given...));
    });
  }

  bool answersAsItsFunction() const override { return std::same_as<ToAnswer, SameAnswer>; }

  Place::Pin toGameAnswer(Place::Pin answer) const override {
    if constexpr (std::same_as<ToAnswer, SameAnswer>) {
      return answer;
    } else if constexpr (std::is_pointer_v<Answer>) {
      return toAnswer_(fromAddress<typename Shape::Answer>(answer.get()));
    } else {
      static_assert(!std::is_reference_v<Answer>, "a reference cannot be made anew");
      return std::make_shared<Answer>(toAnswer_(fromAddress<typename Shape::Answer>(answer.get())));
    }
  }

 private:
  template <class... Given>
  auto shape(Given&&... given) const {
    if constexpr (std::same_as<ToForm, FirstArguments>) {
      return Shape::takeFirst(given...);
    } else {
      return toForm_(given...);
    }
  }

  Call call_;
  ToForm toForm_;
  ToAnswer toAnswer_;
};

template <auto function, class Call, class ToForm = FirstArguments, class ToAnswer = SameAnswer>
bool attachForm(Call call, ToForm toForm = {}, ToAnswer toAnswer = {}) {
  static_assert(
      !std::same_as<ToAnswer, SameAnswer> ||
          std::same_as<typename Form<typename CallOf<Call>::type>::Answer,
                       typename Form<std::remove_pointer_t<decltype(function)>>::Answer>,
      "a form answers what its function answers, or says how to turn its answer into that");
  static const FormOf<function, Call, ToForm, ToAnswer> form(std::move(call), std::move(toForm),
                                                             std::move(toAnswer));
  attachScriptForm(reinterpret_cast<std::uintptr_t>(function), form);
  return true;
}

}  // namespace detail
}  // namespace marrowick

/// `SCRIPT_FORM(function, call)` or `SCRIPT_FORM(function, call, toForm)`, at namespace scope.
#define SCRIPT_FORM(function, ...)                                             \
  [[maybe_unused]] static const bool MARROWICK_JOIN(scriptForm, __COUNTER__) = \
      ::marrowick::detail::attachForm<&function>(__VA_ARGS__)
