// Reading and writing stored documents key by key, which is how the settings are kept:
//
//   storageSettings([&] {
//     rkStoreNumber("slowdown", choice);
//     rkStorageSaveSettings();
//   });
//
// "platform/storage/storage.h" says what each operation does; "table_file.h" saves whole records.

#pragma once

#include <functional>
#include <map>
#include <vector>

#include "engine/forward.h"
#include "platform/storage/storage.h"

namespace marrowick {

FORWARD(rkStorageCreate, Storage::create);
FORWARD(rkStorageLoad, Storage::load);
FORWARD(rkStorageSave, Storage::save);
FORWARD(rkStorageFree, Storage::free);
FORWARD(rnStorageGetHeader, Storage::readHeader);

FORWARD(rnStoragePushSettings, Storage::pushSettings);
FORWARD(rkStorageSaveSettings, Storage::saveSettings);

FORWARD(rkStoreObject, Storage::storeObject);
FORWARD(rkStoredObjectPush, Storage::pushObject);
FORWARD(rkStoragePop, Storage::pop);
FORWARD(rnStoragePop, Storage::pop);
FORWARD(rkStorageHasKey, Storage::hasKey);
FORWARD(rkStorageRemove, Storage::remove);

FORWARD(rkStoreString, Storage::storeString);
FORWARD(rkStoreInt, Storage::storeInt);
FORWARD(rkStoreNumber, Storage::storeNumber);

FORWARD(rkStoreArrayPush, Storage::appendElement);
FORWARD(rkStoredArrayPush, Storage::pushElement);
FORWARD(rkStoredArrayClear, Storage::clearElements);
FORWARD(rkStoredArrayCount, Storage::elementCount);

// `storageLoadPairs` and `storedObjectKeys` do a whole walk with these.
FORWARD(rnStorageGetFirstValue, Storage::firstEntry);
FORWARD(rnStorageGetNextValue, Storage::nextEntry);
FORWARD(rnStorageGetFirstObject, Storage::firstObjectKey);
FORWARD(rnStorageGetNextObject, Storage::nextObjectKey);

std::optional<std::string> rkStoredString(std::string_view key);
std::optional<std::int64_t> rkStoredInt(std::string_view key);
std::optional<double> rkStoredNumber(std::string_view key);

std::string rkStoredString(std::string_view key, std::string_view fallback);
/// A stored number that is too large for an `int` counts as missing.
int rkStoredInt(std::string_view key, int fallback);
double rkStoredNumber(std::string_view key, double fallback);

/// Runs `fill` with the settings' root as the current object. What `fill` changes reaches the disk
/// only when it calls `rkStorageSaveSettings`. Objects that it leaves pushed are popped.
void storageSettings(const std::function<void()>& fill);

/// Makes the child object current, after creating it if it is missing.
void pushStorageKey(std::string_view key);

using StoredPairs = std::map<std::string, Value>;

/// The plain entries of a child object; none when there is no such child.
StoredPairs storageLoadPairs(std::string_view key);

/// The keys of the current object's child objects.
std::vector<std::string> storedObjectKeys();

}  // namespace marrowick
