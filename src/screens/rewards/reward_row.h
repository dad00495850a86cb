// The row of cards that the reward screen offers.

#pragma once

#include "screens/rewards/reward_view.h"

namespace marrowick {

struct RewardRow {
  int count = 0;
  bool isEvent = false;   ///< Its cards have captions, so two of them stand further apart.
  bool hasArrow = false;  ///< After the first card.

  Point place(Index slot) const;
};

/// Slides the cards of the view's offer in. Answers their frames, from left to right.
std::vector<ActorId> createRewardRow(RewardView& view, const EventHandler& onClick);

/// What stands in for the halftime's bonus card while the team has not earned it.
ActorId createPlaceholder(ActorId parent, const TeamRef& team);
void createPlaceholderIcons(ActorId card, const TeamRef& team, double ypos);

/// The offered card that has this frame, or null. It also puts every card back in its place.
Nullable<Card> getRewardViewCard(ActorId frameId);

void onMouseInRewardScreenCard(const PointerEvent& event);
void onMouseOutRewardScreenCard(const PointerEvent& event);

}  // namespace marrowick
