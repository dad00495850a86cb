// The numbers in the player's settings, which the menus write to the disk at every change.

#pragma once

#include <initializer_list>
#include <string_view>
#include <utility>

namespace marrowick {

int storedSetting(std::string_view key, int fallback);

void saveSetting(std::string_view key, int value);
void saveSettings(std::initializer_list<std::pair<std::string_view, int>> values);

}  // namespace marrowick
