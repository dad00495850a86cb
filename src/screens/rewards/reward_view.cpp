/*
 * Gives access to the reward screen's view and describes it to scripts. Three computed fields tell
 * where a pick would go; they are worked out from the offer and not stored beside it.
 */
#include "screens/rewards/reward_view.h"

#include "core/scripting/fields.h"
#include "engine/engine.h"

namespace marrowick {
namespace {

// Where a pick goes, as scripts see it.

Nullable<Participant> getTargetPlayer(const RewardView& view) {
  return isBreak(view.offer.period) ? view.offer.side : nullptr;
}

// An event has no target pile. A break with a side gives that side's draw pile, and the rest, a
// break without a side included, give the team's deck.
Nullable<Pile> getTargetPile(const RewardView& view) {
  if (isEvent(view.offer.period)) return nullptr;
  if (const ParticipantPtr side = getTargetPlayer(view)) return PilePtr(side, &side->drawPile);
  return PilePtr(view.offer.team, &view.offer.team->deck);
}

Nullable<Pile> getRewardPile(const RewardView& view) {
  const ParticipantPtr& side = view.offer.side;
  return side && isQuarterBreak(view.offer.period) ? PilePtr(side, &side->rewards) : nullptr;
}

}  // namespace

RewardView& rewardView() {
  return engine().screens.view<RewardView>(ScreenId::reward);
}

void describe(Fields<RewardView>& fields) {
  fields.inherit<PileIconsView>();
  fields.addFieldsOf(&RewardView::offer);
  fields.addComputed("targetPlayer", getTargetPlayer);
  fields.addComputed("targetPile", getTargetPile);
  fields.addComputed("rewardPile", getRewardPile);
  fields.add("scheduleNextReward", &RewardView::scheduleNextReward);
  fields.add("headline", &RewardView::headline);
  fields.add("labelLayer", &RewardView::labelLayer);
}

}  // namespace marrowick
