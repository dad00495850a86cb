// What the achievements are called, and what they ask for.

#pragma once

#include "season/progress/achievements.h"

namespace marrowick {

/// All of them in the current language, none won.
AchievementEntries getAchievementInfo();

std::string pointsAchievement(int n);
std::string pointsTurnAchievement(int n);
std::string shotCostAchievement(int n);
std::string turnoverAchievement(int n);
std::string staminaAchievement(int n);
std::string winMarginAchievement(int n);
std::string mvpAchievement(int n);
std::string noiseAchievement(int n);

}  // namespace marrowick
