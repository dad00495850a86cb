#include "core/scripting/place.h"

#include "core/scripting/value.h"

namespace marrowick {

Place Place::sharing(Pin object) {
  Place place([object = std::move(object)] { return object; });
  place.shared_ = true;
  return place;
}

Place Place::lent(void* object, std::weak_ptr<void> lease) {
  Place place(
      [object, lease = std::move(lease)] { return lease.expired() ? Pin() : Pin(Pin(), object); });
  place.lent_ = true;
  return place;
}

Place Place::global(void* (*find)()) {
  return Place([find] {
    try {
      return Pin(Pin(), find());
    } catch (const std::logic_error&) {
      return Pin();
    }
  });
}

Place Place::then(Step step) const {
  Place part([findWhole = find_, step = std::move(step)] {
    const Pin whole = findWhole();
    return whole ? Pin(whole, step(whole.get())) : Pin();
  });
  part.lent_ = lent_;
  part.readOnly_ = readOnly_;
  return part;
}

Place Place::readOnly(bool forbidWriting) const {
  Place place = *this;
  place.readOnly_ = readOnly_ || forbidWriting;
  return place;
}

Place::Pin Place::read() const {
  Pin object = find();
  if (!object) throw ScriptError("the record no longer exists");
  return object;
}

Place::Pin Place::write() const {
  if (readOnly_) throw ScriptError("it cannot be changed");
  return read();
}

}  // namespace marrowick
