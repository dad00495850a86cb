/*
 * Converts arguments and results between script values and C++ objects, for calls in either
 * direction. When a script calls C++, `BoundArguments` turns its values into addresses,
 * `writeBack` then carries changes into the script's own tables, and `resultToValues` converts the
 * answer. When C++ calls a script, `callScript` spreads the arguments into values and
 * `resultFromValues` reads the answer. Both directions first try `borrow`, which uses an existing
 * object, and turn to `build` for a new one when that gives null.
 */
#include "core/scripting/call.h"

#include <fmt/core.h>

#include "core/installed.h"
#include "core/log.h"
#include "core/scripting/globals.h"

namespace marrowick {
namespace {

bool isNilNext(std::span<const Value> values) {
  return values.empty() || values.front().isNil();
}

/// The game's own object behind the next value, if the parameter can refer to it as it is.
Place::Pin borrow(const Parameter& parameter, std::span<const Value>& values) {
  // Null also means that `values` was not advanced, so the caller can hand the same span to
  // `build`.
  if (parameter.passing == Passing::value || values.empty()) return nullptr;
  const std::optional<Place> place = parameter.type().locate(values.front());
  if (!place) return nullptr;
  values = values.subspan(1);
  return parameter.isConst ? place->read() : place->write();
}

Place::Pin build(const Parameter& parameter, std::span<const Value>& values) {
  if (parameter.passing == Passing::pointer && isNilNext(values)) {
    takeFirst(values);
    return nullptr;
  }
  Reading reading;
  Place::Pin object = parameter.type().create();
  parameter.type().gather(object.get(), values, reading);
  return object;
}

void appendParts(const Table& table, Values& parts) {
  try {
    for (const Value& key : table.keys()) parts.push_back(table.get(key));
  } catch (const std::exception&) {
    // What is gone has no parts.
  }
}

/// The way to `object` from one of the `candidates`. Its bare address would not do for a script,
/// which may keep it after the object is gone.
std::optional<Place> findPlace(const ScriptType& type, void* object, Values candidates) {
  // Round 0 tests the candidates themselves, and rounds 1 to 3 test the entries of the tables from
  // the round before. Starting from the globals, `a.b.c` is the deepest object found.
  constexpr int maxSteps = 3;
  for (int steps = 0;; ++steps) {
    for (const Value& candidate : candidates) {
      std::optional<Place> place = type.locate(candidate);
      if (place && place->find().get() == object) return place;
    }
    if (steps == maxSteps) return std::nullopt;
    // The exchange empties `candidates`, so the next round can be collected in it while the old
    // one is still being walked.
    for (const Value& candidate : std::exchange(candidates, {})) {
      if (const auto* table = candidate.getIf<TablePtr>()) appendParts(**table, candidates);
    }
  }
}

}  // namespace

BoundArguments::BoundArguments(const Signature& signature, const Values& values) : values_(values) {
  std::span<const Value> rest = values;
  for (const Parameter& parameter : signature.parameters) {
    // Counts values, not parameters, since one parameter may take several: with 5 values of which
    // 3 are left, the next is argument 3. It is worked out before `borrow` and `build` shorten
    // `rest`.
    const std::size_t ordinal = values.size() - rest.size() + 1;
    const TablePtr* table = rest.empty() ? nullptr : rest.front().getIf<TablePtr>();
    try {
      Place::Pin object = borrow(parameter, rest);
      if (!object) {
        object = build(parameter, rest);
        // The call will change the object built from the table, not the table itself, so both are
        // kept for `writeBack`. A native table gets here only if `borrow` could not locate this
        // type in it.
        if (table && parameter.passing != Passing::value && !parameter.isConst) {
          if (dynamic_cast<const NativeTable*>(table->get())) {
            throw ScriptError("it is a record of another kind");
          }
          copies_.push_back({*table, parameter.type().view(Place::sharing(object))});
        }
      }
      addresses_.push_back(object.get());
      objects_.push_back(std::move(object));
    } catch (const ScriptError& error) {
      throw ScriptError(fmt::format("argument {}: {}", ordinal, error.what()));
    }
  }
}

BoundArguments::BoundArguments(const Signature& signature, Arguments addresses,
                               const Values& values)
    : values_(values) {
  for (std::size_t index = 0; index < addresses.size(); ++index) {
    const Parameter& parameter = signature.parameters[index];
    if (parameter.passing == Passing::value) {
      // Only copies need an entry in `objects_`, which keeps them alive for the call; `addresses_`
      // has one for each argument.
      objects_.push_back(parameter.type().copy(addresses[index]));
      addresses_.push_back(objects_.back().get());
    } else {
      addresses_.push_back(addresses[index]);
    }
  }
}

void BoundArguments::writeBack() const {
  for (const auto& [original, copy] : copies_) {
    const auto* changed = copy.getIf<TablePtr>();
    // If both were the same table, clearing the original below would lose the entries that are to
    // be copied.
    if (!changed || copy == original) continue;
    // Old keys go first, or an entry that the call removed would survive: a list cut from 3 items
    // to 2 would keep its third.
    for (const Value& key : original->keys()) original->set(key, {});
    for (const Value& key : (*changed)->keys()) original->set(key, (*changed)->get(key));
  }
}

Values BoundArguments::resultToValues(const Parameter& result, void* object) const {
  // Cleared at the start, so that a null result or a failed conversion does not leave the answer
  // of an earlier call behind.
  answered_.reset();
  if (!object) return {Value()};
  const ScriptType& type = result.type();
  const bool isReference = result.passing != Passing::value;
  const bool isForChanging = isReference && !result.isConst;

  std::optional<Place> place;
  if (const Place::Pin owned = isReference ? type.findOwner(object) : nullptr) {
    place = Place::sharing(owned);
  } else if (isForChanging && !type.isSpread() && dynamic_cast<const TableType*>(&type)) {
    // The arguments are searched before the globals, which are tried only when no argument leads
    // to the object.
    place = findPlace(type, object, values_);
    if (!place) place = findPlace(type, object, {gameGlobals()});
  }
  // A change to a copy would be lost, so it is refused.
  if (!place) place = Place::sharing(type.copy(object)).readOnly(isForChanging);

  Values values;
  type.spread(*place, values);
  answered_ = {values, place->find()};
  return values;
}

Place::Pin callScript(const Function& function, const Signature& signature, Arguments arguments,
                      Replacing* replacing) {
  const auto lease = std::make_shared<bool>();
  Values values;
  for (std::size_t index = 0; index < arguments.size(); ++index) {
    const Parameter& parameter = signature.parameters[index];
    const ScriptType& type = parameter.type();
    void* const object = arguments[index];
    if (!object) {
      values.emplace_back();
    } else if (const Place::Pin owned = type.findOwner(object)) {
      // Ownership is tested before the kind of passing, so an object with an owner is shared even
      // for a parameter passed by value.
      type.spread(Place::sharing(owned), values);
    } else if (parameter.passing == Passing::value) {
      // The copy has its own lifetime, so it does not depend on the lease as the arguments lent
      // below do.
      type.spread(Place::sharing(type.copy(object)), values);
    } else {
      type.spread(Place::lent(object, lease).readOnly(parameter.isConst), values);
    }
  }

  // The results are read while the lease lasts, since they may hold what was lent.
  if (replacing) replacing->handed = values;
  const Values results = function.call(values);
  if (replacing && replacing->previous && replacing->previous->values == results) {
    return replacing->previous->object;
  }
  // Only the conversion is covered: an error thrown by the script itself passes through unchanged
  // and does not become a `RefusedResult`.
  try {
    return resultFromValues(signature.result, results);
  } catch (const ScriptError& error) {
    throw RefusedResult(function.origin(), error.what());
  }
}

Place::Pin resultFromValues(const Parameter& result, const Values& values) {
  if (!result.type) return nullptr;
  std::span<const Value> rest = values;
  // An object that already exists is returned without the check for wholeness, which is for newly
  // built ones. Results left in `rest` are ignored.
  if (Place::Pin object = borrow(result, rest)) return object;
  Place::Pin made = build(result, rest);
  if (made) result.type().requireWhole(made.get());
  return made;
}

// The base is initialised first, so its message is formatted from `origin` before that is moved
// into the member.
RefusedResult::RefusedResult(std::string origin, std::string_view reason)
    : ScriptError(fmt::format("{}: result: {}", origin, reason)),
      origin_(std::move(origin)),
      reason_(reason) {}

ScriptError RefusedResult::naming(std::string_view operation) const {
  return ScriptError(fmt::format("{}: {}: result: {}", origin_, operation, reason_));
}

void reportScriptError(const ScriptError& error) {
  // Not through `reportError`: the script that failed may be its replacement.
  if (auto* output = currentIfAny<LogOutput>()) output->showError(ErrorLevel::fault, error.what());
}

}  // namespace marrowick
