// The card and the heart under the crowd meter, which light up when the noise earns the home side
// one more of each.

#pragma once

#include <string_view>

#include "engine/input/event_handlers.h"
#include "rules/match/game.h"

namespace marrowick {

struct BonusIcon {
  ActorId icon;
  ActorId glow;
};

void createBonusIcons(const Game& game, ActorId parent);
BonusIcon createBonusIcon(ActorId parent, std::string_view image, Point at,
                          std::string_view glowImage, Size glowSize, EventHandler onMouseIn);

void lightBonusIcons(int noise);

void onMouseInBonusCard(const PointerEvent& event);
void onMouseInBonusStamina(const PointerEvent& event);

void describe(Fields<BonusIcon>& fields);

}  // namespace marrowick
