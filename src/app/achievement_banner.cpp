#include "app/achievement_banner.h"

#include <fmt/core.h>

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
  const auto entry = achievements().all.find(key);
  // The game announces only the keys that it knows; a script may name any.
  if (entry == achievements().all.end()) {
    throw ScriptError(fmt::format("createAchievementAnimation: there is no achievement {}", key));
  }
  showAchievementBanner(entry->second.title);
}

}  // namespace marrowick
