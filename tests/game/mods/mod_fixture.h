#pragma once

#include <fmt/core.h>

#include "engine/services/mods.h"
#include "game_support/match_driver.h"
#include "support/temporary_directory.h"

namespace marrowick {

class ModFixture : public MatchDriver {
 protected:
  using MatchDriver::MatchDriver;

  /// One of the game's, or one that `addMod` has made.
  static ModLoading loadMod(std::string_view name) {
    const int count = rkModsLoad().count;
    for (int index = 0; index < count; ++index) {
      if (rkModInfo(index).name == name) return rkModLoad(index);
    }
    throw std::runtime_error("there is no such mod");
  }

  ModLoading addMod(std::string_view name, std::string_view code) {
    userDirectory().write(fmt::format("mods/{}/code.lua", name), code);
    return loadMod(name);
  }

  /// A match in which the bottom side holds just these cards, and can pay for them.
  Participant& startMatchWith(const CardIDs& hand) {
    stageCampaign();
    stageNextMatch();
    settle();
    Participant& player = *currentGame().player;
    stageCards(player, player.hand, hand);
    stageStamina(player, 9);
    settle();
    return player;
  }
};

}  // namespace marrowick
