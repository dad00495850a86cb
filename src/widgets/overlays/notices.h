// Notices that stand above all screens.

#pragma once

#include <string_view>

namespace marrowick {

// Once, at start-up.
void createLoading();
void createSaving();

// Each draws one frame with its notice, which stays in the window while the caller does its work.
void showLoadingMessage();
void showSavingMessage();

/// Slides in from the top, and goes away by itself. Several take their turns.
void showAchievementBanner(std::string_view title);

}  // namespace marrowick
