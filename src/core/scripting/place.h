#pragma once

#include <functional>
#include <memory>

namespace marrowick {

/// The way to an object of the game. Scripts hold places rather than pointers: the way is walked
/// anew at every use, so a reference that has outlived its record is an error and never a crash.
class Place {
 public:
  /// An object's address; it also keeps the object's owner alive, when it has one.
  using Pin = std::shared_ptr<void>;
  /// Leads from an object to one of its parts, or to null when it has no such part any more.
  using Step = std::function<void*(void*)>;

  /// Shares in the ownership of `object`.
  static Place sharing(Pin object);
  /// Valid for as long as `lease` lives.
  static Place lent(void* object, std::weak_ptr<void> lease);
  /// Whatever `find` answers at the time; gone while what it asks for is not installed.
  static Place global(void* (*find)());

  Place then(Step step) const;
  Place readOnly(bool forbidWriting = true) const;

  /// Null when the object is gone.
  Pin find() const { return way_->find(); }
  /// These throw a `ScriptError` instead.
  Pin read() const;
  Pin write() const;

  bool isShared() const { return shared_; }
  bool isLent() const { return lent_; }
  bool isReadOnly() const { return readOnly_; }

 private:
  /// The way itself, which does not change once made: copies of a place share it.
  class Way {
   public:
    virtual ~Way() = default;
    virtual Pin find() const = 0;
  };
  class Sharing;
  class Lending;
  class Installed;
  class Stepping;

  explicit Place(std::shared_ptr<const Way> way) : way_(std::move(way)) {}

  std::shared_ptr<const Way> way_;
  bool shared_ = false;
  bool lent_ = false;
  bool readOnly_ = false;
};

}  // namespace marrowick
