// Defines the operations that the headers below declare with `FORWARD`.

#define FORWARD(name, method) \
  constinit detail::Forwarded<decltype(&method)>::Call& name = Forwarder<#name, &method>::call

#include "core/debugger.h"
#include "core/installed.h"
#include "core/scripting/moddable.h"
#include "engine/forward.h"

namespace marrowick {
namespace {

// Only the specialization below has a body; the defaulted Call is what lets it split the signature
// into result and parameters.
template <ScriptName name, auto method,
          class Call = typename detail::Forwarded<decltype(method)>::Call>
struct Forwarder;

template <ScriptName name, auto method, class Result, class... Parameters>
struct Forwarder<name, method, Result(Parameters...)> {
  // Has the signature that FORWARD gives the reference, so a bool method answers with Flag here.
  static Result call(Parameters... arguments) {
    MODDABLE_AS(name, call, arguments...);
    // Looked up on each call, so a service installed later is the one used.
    auto& service = current<typename detail::Forwarded<decltype(method)>::Service>();
    if constexpr (std::is_void_v<Result>) {
      (service.*method)(std::forward<Parameters>(arguments)...);
      triggerDebug();
    } else {
      // The result is kept while triggerDebug runs, so the break comes after the service has done
      // its work and before the caller gets the answer.
      Result result = (service.*method)(std::forward<Parameters>(arguments)...);
      triggerDebug();
      return result;
    }
  }
};

}  // namespace
}  // namespace marrowick

#include "engine/audio.h"
#include "engine/console.h"
#include "engine/input/controllers.h"
#include "engine/input/text_entry.h"
#include "engine/scene/actors.h"
#include "engine/scene/display.h"
#include "engine/scene/transitions.h"
#include "engine/services/mods.h"
#include "engine/services/platform_achievements.h"
#include "engine/storage/storage.h"
