/*
 * Reads and writes whole-number settings inside `storageSettings`, saving once per call however
 * many values are given.
 */
#include "menus/settings/stored_settings.h"

#include "engine/storage/storage.h"

namespace marrowick {

int storedSetting(std::string_view key, int fallback) {
  int value = fallback;
  // The callback has to run before `storageSettings` returns, because `value` is read right after
  // it.
  storageSettings([&] { value = rkStoredInt(key, fallback); });
  return value;
}

void saveSetting(std::string_view key, int value) {
  saveSettings({{key, value}});
}

void saveSettings(std::initializer_list<std::pair<std::string_view, int>> values) {
  storageSettings([&] {
    for (const auto& [key, value] : values) rkStoreNumber(key, value);
    rkStorageSaveSettings();
  });
}

}  // namespace marrowick
