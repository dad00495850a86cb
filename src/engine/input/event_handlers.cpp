/*
 * Keeps a map from actor to handler for each kind of pointer event, and runs the matching handler
 * when an event comes. One table ties a kind's map to its slot in ActorHandlers and its engine
 * flag, and hooking, unhooking, sweeping and the script view all loop over it. Handlers pass to
 * scripts and back as plain functions.
 */
#include "engine/input/event_handlers.h"

#include "core/installed.h"
#include "core/scripting/moddable.h"
#include "engine/input/links.h"
#include "engine/scene/actors.h"

namespace marrowick {
namespace {

struct EventKind {
  const char* name;
  HandlerMap EventHandlers::*handlers;
  EventHandler ActorHandlers::*handler;
  Event flag;
};

// A new kind of event needs a row here, or hookHandlers ignores its handler. Entering and leaving
// share one flag, so a handler for either asks the engine for hover events.
constexpr EventKind eventKinds[] = {
    {"onMouseIn", &EventHandlers::onMouseIn, &ActorHandlers::onMouseIn, Event::onMouseHover},
    {"onMouseOut", &EventHandlers::onMouseOut, &ActorHandlers::onMouseOut, Event::onMouseHover},
    {"onMouseWheel", &EventHandlers::onMouseWheel, &ActorHandlers::onMouseWheel,
     Event::onMouseWheel},
    {"onClickLeft", &EventHandlers::onClickLeft, &ActorHandlers::onClickLeft, Event::onClickLeft},
    {"onClickRight", &EventHandlers::onClickRight, &ActorHandlers::onClickRight,
     Event::onClickRight},
};

template <class Map>
void eraseDeadActors(Map& entries) {
  constexpr ActorId firstRoot{1};
  std::vector<ActorId> actors;
  for (const auto& entry : entries) actors.push_back(entry.first);
  // The ids were gathered first because erasing a map entry while a loop stands on it would break
  // that loop. Ids up to 1 are kept without asking whether they exist.
  for (const ActorId actor : actors) {
    if (actor > firstRoot && !rkActorExists(actor)) entries.erase(actor);
  }
}

// Two fields share the script's last argument, and `other` wins. With neither set, the script gets
// nil rather than false.
Value getExtra(const PointerEvent& event) {
  if (event.other) return event.other->value;
  return event.isKeyboard ? Value(true) : Value();
}

// The type decides the field: a boolean sets `isKeyboard`, and anything else sets `other`, where
// nil clears it.
void setExtra(PointerEvent& event, const Value& extra) {
  if (const bool* isKeyboard = extra.getIf<bool>()) {
    event.isKeyboard = *isKeyboard;
  } else {
    event.other = fromValue<std::optional<ActorId>>(extra);
  }
}

}  // namespace

EXPOSE(Event, enumTable<Event>());
EXPOSE(EventHandlers, eventHandlers());

bool EventHandler::operator()(const PointerEvent& event) const {
  // This second owner keeps the function alive if the handler replaces or removes itself while it
  // runs.
  const auto kept = function_;
  return kept && (*kept)(event);
}

void EventHandler::keep(Call call) {
  // An empty function is not stored, so the handler still tests as empty.
  if (call) function_ = std::make_shared<const Call>(std::move(call));
}

Value Convert<EventHandler>::to(const EventHandler& handler) {
  if (!handler) return {};
  return toValue(std::function<bool(const PointerEvent&)>(handler));
}

EventHandler Convert<EventHandler>::from(const Value& value) {
  const auto function = fromValue<std::function<Value(const PointerEvent&)>>(value);
  if (!function) return {};
  // A script that returns nothing gives nil, which differs from false and so counts as handled.
  return [function](const PointerEvent& event) { return function(event) != Value(false); };
}

EventHandlers& eventHandlers() {
  return current<EventHandlers>();
}

// A kind that is not given is skipped, so a handler hooked for it earlier stays in its map. The
// flags, however, are gathered afresh from `also` and the handlers given here.
void hookHandlers(ActorId actor, const ActorHandlers& handlers) {
  Events events = handlers.also;
  for (const EventKind& kind : eventKinds) {
    if (!(handlers.*kind.handler)) continue;
    events = events | kind.flag;
    hookEvent(eventHandlers().*kind.handlers, actor, handlers.*kind.handler);
  }
  rkHookEvents(actor, events);
}

void hookEvent(HandlerMap& handlers, ActorId actor, EventHandler handler) {
  MODDABLE(hookEvent, handlers, actor, handler);
  if (handler) {
    handlers[actor] = std::move(handler);
  } else {
    handlers.erase(actor);
  }
}

void unhookEvents(ActorId actor) {
  MODDABLE(unhookEvents, actor);
  for (const EventKind& kind : eventKinds) (eventHandlers().*kind.handlers).erase(actor);
  // Reaches the whole subtree by calling itself for each child, so it has to run while the
  // children still hang below the actor.
  forEachChild(actor, unhookEvents);
}

void cleanUp() {
  MODDABLE(cleanUp);
  for (const EventKind& kind : eventKinds) eraseDeadActors(eventHandlers().*kind.handlers);
  eraseDeadActors(links());
}

bool onEvent(const HandlerMap& handlers, const PointerEvent& event) {
  MODDABLE(onEvent, handlers, event);
  const auto found = handlers.find(event.actor);
  return found != handlers.end() && found->second(event);
}

void describe(Fields<PointerEvent>& fields) {
  fields.add("actor", &PointerEvent::actor);
  fields.add("position", &PointerEvent::position);
  fields.addComputed("extra", getExtra, setExtra);
  fields.spread();
}

void describe(Fields<EventHandlers>& fields) {
  for (const EventKind& kind : eventKinds) fields.add(kind.name, kind.handlers);
}

}  // namespace marrowick
