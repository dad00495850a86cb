/*
 * Adds fallbacks, scoped access and whole walks to the key-by-key operations of `Storage`. Reads
 * and writes go to the current object, the top of a stack, so whatever is pushed has to be popped
 * again. `storageLoadPairs` pops its own object, `storageSettings` leaves that to `StackScope`,
 * and `pushStorageKey` leaves it to the caller.
 */
#include "engine/storage/storage.h"

#include <utility>

#include "core/debugger.h"
#include "core/installed.h"
#include "core/scripting/moddable.h"

namespace marrowick {
namespace {

// For scripts each of these is one operation, whose default may be left out.

std::optional<std::string> readString(std::string_view key, std::optional<std::string> fallback) {
  MODDABLE_AS("rkStoredString", readString, key, fallback);
  std::optional<std::string> text = current<Storage>().storedString(key);
  return text ? std::move(text) : std::move(fallback);
}

std::optional<std::int64_t> readInt(std::string_view key, std::optional<std::int64_t> fallback) {
  MODDABLE_AS("rkStoredInt", readInt, key, fallback);
  const std::optional<std::int64_t> number = current<Storage>().storedInt(key);
  return number ? number : fallback;
}

std::optional<double> readNumber(std::string_view key, std::optional<double> fallback) {
  MODDABLE_AS("rkStoredNumber", readNumber, key, fallback);
  const std::optional<double> number = current<Storage>().storedNumber(key);
  return number ? number : fallback;
}

/// Pops, at the end of its scope, whatever was pushed during its life.
class StackScope {
 public:
  StackScope() = default;
  // Runs also when an exception leaves the scope, so a `fill` that throws does not leave the stack
  // deeper than it was.
  ~StackScope() {
    while (storage_.depth() > depth_) storage_.pop();
  }
  StackScope(const StackScope&) = delete;
  StackScope& operator=(const StackScope&) = delete;

 private:
  Storage& storage_ = current<Storage>();
  // Initialised from `storage_`, so the two members must stay in this order.
  std::size_t depth_ = storage_.depth();
};

}  // namespace

std::optional<std::string> rkStoredString(std::string_view key) {
  return readString(key, {});
}

std::optional<std::int64_t> rkStoredInt(std::string_view key) {
  return readInt(key, {});
}

std::optional<double> rkStoredNumber(std::string_view key) {
  return readNumber(key, {});
}

std::string rkStoredString(std::string_view key, std::string_view fallback) {
  return readString(key, std::string(fallback)).value_or(std::string(fallback));
}

int rkStoredInt(std::string_view key, int fallback) {
  const std::int64_t number = readInt(key, fallback).value_or(fallback);
  // A stored 3000000000 does not fit a 32-bit `int`, so the fallback is returned and not a wrapped
  // number.
  return std::in_range<int>(number) ? static_cast<int>(number) : fallback;
}

double rkStoredNumber(std::string_view key, double fallback) {
  return readNumber(key, fallback).value_or(fallback);
}

void storageSettings(const std::function<void()>& fill) {
  MODDABLE(storageSettings, fill);
  if (!fill) throw ScriptError("storageSettings: it is given no function to run on the settings");
  // Made before the push, so the depth it records leaves out the settings' root, and the root is
  // popped too.
  const StackScope scope;
  rnStoragePushSettings();
  fill();
  triggerDebug();
}

void pushStorageKey(std::string_view key) {
  MODDABLE(pushStorageKey, key);
  if (!rkStoredObjectPush(key)) rkStoreObject(key);
}

StoredPairs storageLoadPairs(std::string_view key) {
  MODDABLE(storageLoadPairs, key);
  StoredPairs pairs;
  // A failed push leaves nothing to pop, so this return has to skip the pop below.
  if (!rkStoredObjectPush(key)) return pairs;
  for (auto entry = rnStorageGetFirstValue(); entry; entry = rnStorageGetNextValue()) {
    // The hint saves a search when the entries come in key order. Otherwise it costs only time,
    // and of two equal keys the first stays.
    pairs.emplace_hint(pairs.end(), std::move(entry->key), std::move(entry->value));
  }
  rkStoragePop();
  return pairs;
}

std::vector<std::string> storedObjectKeys() {
  std::vector<std::string> keys;
  for (auto key = rnStorageGetFirstObject(); key; key = rnStorageGetNextObject()) {
    keys.push_back(*key);
  }
  return keys;
}

}  // namespace marrowick
