/*
 * Finds objects of the game through small classes that share one `find()`, and wraps them in
 * places that scripts can hold. `then` chains them, so a lookup starts at the root and applies the
 * steps in order, stopping as soon as one leads nowhere. `read` and `write` turn that, or a
 * forbidden change, into a `ScriptError`.
 */
#include "core/scripting/place.h"

#include <stdexcept>

#include "core/scripting/value.h"

namespace marrowick {

class Place::Sharing final : public Way {
 public:
  explicit Sharing(Pin object) : object_(std::move(object)) {}
  Pin find() const override { return object_; }

 private:
  Pin object_;
};

class Place::Lending final : public Way {
 public:
  Lending(void* object, std::weak_ptr<void> lease) : object_(object), lease_(std::move(lease)) {}
  // The pin carries an address but no owner. It does not prolong the lease, so it must not be kept
  // beyond the use at hand.
  Pin find() const override { return lease_.expired() ? Pin() : Pin(Pin(), object_); }

 private:
  void* object_;
  std::weak_ptr<void> lease_;
};

class Place::Installed final : public Way {
 public:
  explicit Installed(void* (*find)()) : find_(find) {}
  Pin find() const override {
    try {
      return Pin(Pin(), find_());
    } catch (const std::logic_error&) {
      return Pin();
    }
  }

 private:
  void* (*find_)();
};

class Place::Stepping final : public Way {
 public:
  Stepping(std::shared_ptr<const Way> whole, Step step)
      : whole_(std::move(whole)), step_(std::move(step)) {}
  Pin find() const override {
    Pin whole = whole_->find();
    if (!whole) return whole;
    void* part = step_(whole.get());
    // Points at the part yet keeps the owner of the whole alive. A null part makes the pin test
    // false, which ends any further steps.
    return Pin(std::move(whole), part);
  }

 private:
  std::shared_ptr<const Way> whole_;
  Step step_;
};

Place Place::sharing(Pin object) {
  Place place(std::make_shared<const Sharing>(std::move(object)));
  place.shared_ = true;
  return place;
}

Place Place::lent(void* object, std::weak_ptr<void> lease) {
  Place place(std::make_shared<const Lending>(object, std::move(lease)));
  place.lent_ = true;
  return place;
}

Place Place::global(void* (*find)()) {
  return Place(std::make_shared<const Installed>(find));
}

Place Place::then(Step step) const {
  Place part(std::make_shared<const Stepping>(way_, std::move(step)));
  // `shared_` is not handed on, so a part of a shared object does not count as shared itself.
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
