#include "core/scripting/call.h"

#include <fmt/core.h>

#include "core/installed.h"
#include "core/log.h"

namespace marrowick {
namespace {

bool isNilNext(std::span<const Value> values) {
  return values.empty() || values.front().isNil();
}

/// The game's own object behind the next value, if the parameter can refer to it as it is.
Place::Pin borrow(const Parameter& parameter, std::span<const Value>& values) {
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

}  // namespace

BoundArguments::BoundArguments(const Signature& signature, const Values& values) {
  std::span<const Value> rest = values;
  for (const Parameter& parameter : signature.parameters) {
    const std::size_t ordinal = values.size() - rest.size() + 1;
    const TablePtr* table = rest.empty() ? nullptr : rest.front().getIf<TablePtr>();
    try {
      Place::Pin object = borrow(parameter, rest);
      if (!object) {
        object = build(parameter, rest);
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

void BoundArguments::writeBack() const {
  for (const auto& [original, copy] : copies_) {
    const auto* changed = copy.getIf<TablePtr>();
    if (!changed) continue;
    for (const Value& key : original->keys()) original->set(key, {});
    for (const Value& key : (*changed)->keys()) original->set(key, (*changed)->get(key));
  }
}

Values resultToValues(const Parameter& result, void* object) {
  if (!object) return {Value()};
  const ScriptType& type = result.type();
  Place::Pin kept = result.passing == Passing::value ? nullptr : type.findOwner(object);
  Values values;
  type.spread(Place::sharing(kept ? kept : type.copy(object)), values);
  return values;
}

Values callScript(const Function& function, const Signature& signature, Arguments arguments) {
  const auto lease = std::make_shared<bool>();
  Values values;
  for (std::size_t index = 0; index < arguments.size(); ++index) {
    const Parameter& parameter = signature.parameters[index];
    const ScriptType& type = parameter.type();
    void* const object = arguments[index];
    if (!object) {
      values.emplace_back();
    } else if (const Place::Pin owned = type.findOwner(object)) {
      type.spread(Place::sharing(owned), values);
    } else if (parameter.passing == Passing::value) {
      type.spread(Place::sharing(type.copy(object)), values);
    } else {
      type.spread(Place::lent(object, lease).readOnly(parameter.isConst), values);
    }
  }
  Values results = function.call(values);

  // A lent record that comes back as a result must last until the caller has read it.
  for (Value& result : results) {
    const auto* table = result.getIf<TablePtr>();
    const auto* native = table ? dynamic_cast<const NativeTable*>(table->get()) : nullptr;
    if (!native || native->place().isShared() || signature.result.passing != Passing::value)
      continue;
    const Place::Pin object = native->place().read();
    const Place::Pin owned = native->type().findOwner(object.get());
    result = native->type().view(Place::sharing(owned ? owned : native->type().copy(object.get())));
  }
  return results;
}

Place::Pin resultFromValues(const Parameter& result, const Values& values) {
  std::span<const Value> rest = values;
  try {
    if (Place::Pin object = borrow(result, rest)) return object;
    return build(result, rest);
  } catch (const ScriptError& error) {
    throw ScriptError(fmt::format("result: {}", error.what()));
  }
}

void reportScriptError(const ScriptError& error) {
  // Not through `reportError`: the script that failed may be its replacement.
  if (auto* output = currentIfAny<LogOutput>()) output->showError(ErrorLevel::fault, error.what());
}

}  // namespace marrowick
