// Turns a C++ signature into a run-time `Signature`, and lets a `std::function` and a script's
// function stand in for each other.

#pragma once

#include <array>

#include "core/scripting/call.h"
#include "core/scripting/convert.h"

namespace marrowick {

template <class T>
const ScriptType& typeOf();

namespace detail {

/// A text parameter, which may also be left out.
struct OptionalText {
  std::string text;
};

/// The object that stands behind a parameter of type `P` when a script supplies it.
template <class P, class Plain = std::remove_cv_t<std::remove_pointer_t<std::remove_cvref_t<P>>>>
using Stored = std::conditional_t<std::same_as<Plain, std::string_view>, OptionalText, Plain>;

template <class P>
constexpr Parameter parameterOf() {
  if constexpr (std::is_void_v<P>) {
    return {};
  } else {
    return {&typeOf<Stored<P>>,
            std::is_pointer_v<P>     ? Passing::pointer
            : std::is_reference_v<P> ? Passing::reference
                                     : Passing::value,
            std::is_const_v<std::remove_pointer_t<std::remove_reference_t<P>>>};
  }
}

template <class P>
P fromAddress(void* address) {
  auto* object = static_cast<Stored<P>*>(address);
  if constexpr (std::is_pointer_v<P>) {
    return object;
  } else if constexpr (std::same_as<Stored<P>, OptionalText>) {
    return object->text;
  } else {
    return static_cast<P&&>(*object);
  }
}

/// The caller's own object at `address`, which must not be moved from.
template <class P>
decltype(auto) viewAddress(void* address) {
  auto* object = static_cast<Stored<P>*>(address);
  if constexpr (std::is_pointer_v<P>) {
    return static_cast<P>(object);
  } else if constexpr (std::same_as<Stored<P>, OptionalText>) {
    return std::string_view(object->text);
  } else {
    return static_cast<std::remove_reference_t<P>&>(*object);
  }
}

/// Gives the address that `Arguments` wants for something of type `P`.
template <class P>
class Address {
 public:
  explicit Address(const std::remove_reference_t<P>& object) {
    if constexpr (std::is_pointer_v<P>) {
      address_ = object;
    } else {
      address_ = &object;
    }
  }
  void* get() { return const_cast<void*>(address_); }

 private:
  const void* address_;
};

template <>
class Address<std::string_view> {
 public:
  explicit Address(std::string_view text) : copy_{std::string(text)} {}
  void* get() { return &copy_; }

 private:
  OptionalText copy_;
};

template <class Call>
struct Binding;

template <class Result, class... Parameters>
struct Binding<Result(Parameters...)> {
  static constexpr std::array<Parameter, sizeof...(Parameters)> parameters{
      parameterOf<Parameters>()...};
  static constexpr Signature signature{parameters, parameterOf<Result>()};

  /// Calls `function` with the objects in `bound`.
  template <class Callable>
  static Values invoke(const Callable& function, const BoundArguments& bound) {
    [[maybe_unused]] const Arguments arguments = bound.addresses();
    return [&]<std::size_t... index>(std::index_sequence<index...>)->Values {
      if constexpr (std::is_void_v<Result>) {
        function(fromAddress<Parameters>(arguments[index])...);
        return {};
      } else {
        Result result = function(fromAddress<Parameters>(arguments[index])...);
        return bound.resultToValues(signature.result, Address<Result>(result).get());
      }
    }
    (std::index_sequence_for<Parameters...>());
  }

  /// Calls `use` with the objects at `addresses`, as the function was given them.
  template <class Use>
  static auto withObjects(Arguments addresses, const Use& use) {
    return [&]<std::size_t... index>(std::index_sequence<index...>) {
      return use(viewAddress<Parameters>(addresses[index])...);
    }
    (std::index_sequence_for<Parameters...>());
  }

  /// Calls `use` with the addresses of `arguments`.
  template <class Use>
  static auto withAddresses(const Use& use,
                            const std::remove_reference_t<Parameters>&... arguments) {
    return use(std::array<void*, sizeof...(Parameters)>{Address<Parameters>(arguments).get()...});
  }
};

/// A `std::function` of the game, for a script to call.
template <class Call>
struct NativeFunction final : Function {
  explicit NativeFunction(std::function<Call> wrapped) : function(std::move(wrapped)) {}

  Values call(const Values& values) const override {
    const BoundArguments arguments(Binding<Call>::signature, values);
    Values results = Binding<Call>::invoke(function, arguments);
    arguments.writeBack();
    return results;
  }

  std::function<Call> function;
};

/// A script's function, for the game to call. When it fails, the error is shown and the game goes
/// on with an empty result.
template <class Call>
struct ScriptCallback;

template <class Result, class... Parameters>
struct ScriptCallback<Result(Parameters...)> {
  using Bound = Binding<Result(Parameters...)>;
  FunctionPtr function;

  Result operator()(Parameters... arguments) const {
    try {
      // The script may replace this very callback while it runs.
      const auto call = [kept = function](Arguments addresses) {
        return callScript(*kept, Bound::signature, addresses);
      };
      const Place::Pin result = Bound::withAddresses(call, arguments...);
      if constexpr (!std::is_void_v<Result>) {
        static_assert(Bound::signature.result.passing == Passing::value);
        return fromAddress<Result>(result.get());
      }
    } catch (const ScriptError& error) {
      reportScriptError(error);
    }
    return Result();
  }
};

}  // namespace detail

template <>
struct Convert<detail::OptionalText> {
  static Value to(const detail::OptionalText& text) { return text.text; }
  static detail::OptionalText from(const Value& value) {
    return {value.isNil() ? std::string() : Convert<std::string>::from(value)};
  }
};

template <class Call>
struct Convert<std::function<Call>> {
  static Value to(const std::function<Call>& function) {
    if (!function) return {};
    if (const auto* script = function.template target<detail::ScriptCallback<Call>>()) {
      return script->function;
    }
    // A hook that is a template's member is that member, for scripts that compare the two.
    if (const auto* plain = function.template target<Call*>()) {
      if (Value operation = findGameOperation(reinterpret_cast<std::uintptr_t>(*plain));
          !operation.isNil()) {
        return operation;
      }
    }
    return std::make_shared<detail::NativeFunction<Call>>(function);
  }

  static std::function<Call> from(const Value& value) {
    if (value.isNil()) return nullptr;
    const FunctionPtr& function = value.asFunction();
    if (const auto* native = dynamic_cast<const detail::NativeFunction<Call>*>(function.get())) {
      return native->function;
    }
    return detail::ScriptCallback<Call>{function};
  }
};

}  // namespace marrowick
