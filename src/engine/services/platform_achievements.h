// The platform's record of achievements. The answers to a query go to the `onUnlocked` of
// `current<PlatformAchievements>()`.

#pragma once

#include "engine/forward.h"
#include "platform/services/platform_achievements.h"

namespace marrowick {

FORWARD(rkRegisterSteamAchievement, PlatformAchievements::declare);
FORWARD(rkLoadSteamAchievements, PlatformAchievements::query);
FORWARD(rkSetSteamAchievement, PlatformAchievements::unlock);
FORWARD(rkClearSteamAchievement, PlatformAchievements::lock);

}  // namespace marrowick
