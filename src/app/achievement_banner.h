// Tells the player of an achievement that has just been won.

#pragma once

#include <string>

namespace marrowick {

/// Queues the sound and the banner behind the play that won it.
void announceAchievement(const std::string& key);

void createAchievementAnimation(const std::string& key);

}  // namespace marrowick
