#include "app/achievement_banner.h"

#include "core/scripting/moddable.h"
#include "engine/audio.h"
#include "engine/scene/transitions.h"
#include "season/progress/achievements.h"
#include "widgets/overlays/notices.h"

namespace marrowick {

void announceAchievement(const std::string& key) {
  rkExecuteCode([] { rkPlaySound("ach1.wav", 1, 1); });
  rkExecuteCode([key] { createAchievementAnimation(key); });
}

void createAchievementAnimation(const std::string& key) {
  MODDABLE(createAchievementAnimation, key);
  showAchievementBanner(achievements().all.at(key).title);
}

}  // namespace marrowick
