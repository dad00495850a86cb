#include "app/match_flow.h"

#include "core/log.h"
#include "core/random.h"
#include "core/scripting/moddable.h"
#include "engine/audio.h"
#include "engine/scene/transitions.h"
#include "match/hud/banners.h"
#include "match/match_start.h"
#include "rules/play/timekeeping.h"
#include "screens/rewards/reward_screen.h"
#include "screens/rewards/reward_view.h"
#include "season/progress/saves.h"
#include "season/schedule/advance.h"
#include "season/schedule/played_match.h"
#include "season/season.h"
#include "season/setup/campaign_start.h"
#include "season/teams/teams_file.h"
#include "widgets/overlays/notices.h"
#include "widgets/screen.h"
#include "widgets/sounds.h"

namespace marrowick {
namespace {

ScheduledRewards concludeMatch(const Game& game) {
  const std::vector<Index> activeHumans = advanceCampaign(recordMatchResult(game)).activeHumans;
  ScheduledRewards rewards = scheduleGameOverRewards(game, activeHumans);
  if (rewards.empty() && !activeHumans.empty()) {
    rkLog("INFO: Creating defeat screen for eliminated player");
    // No reward screen follows whose closing would save.
    saveGame();
  }
  return rewards;
}

ScheduledReward takeNextReward() {
  ScheduledRewards& queue = rewardView().scheduleNextReward;
  const ScheduledReward next = queue.front();
  queue.erase(queue.begin());
  return next;
}

void popInNextReward(bool isKeyboard) {
  constexpr double smallest = 0.5;
  constexpr Tween growth{0.1, Interpolation::easeOutBack};
  const auto [period, team] = takeNextReward();
  actorTransition(createRewardsScreen(team, period, isKeyboard), [&] {
    rkScaleTo(smallest, atOnce);
    rkScaleTo(1, growth);
  });
}

/// On the screen's own list, which its next opening clears.
void slideRewardScreenAway() {
  constexpr Tween slide{0.4, Interpolation::easeOutBack};
  slideOut(screenRoot(ScreenId::reward), offscreen::below, slide);
  rkWait(slide.seconds);
}

void returnToSeason() {
  playMusic(musicCues::afterMatch);
  raiseScreen(screenRoot(ScreenId::season));
  showSavingMessage();
  cleanUp();
  saveGame();
}

}  // namespace

void victoryDefeatRewards(bool gameIsOver, bool isKeyboard) {
  MODDABLE(victoryDefeatRewards, gameIsOver, isKeyboard);
  const Game& game = currentGame();
  suspendMatch(gameIsOver);
  rewardView().scheduleNextReward =
      gameIsOver ? concludeMatch(game) : scheduleBreakRewards(game);
  if (rewardView().scheduleNextReward.empty()) return;
  const auto [period, team] = takeNextReward();
  pullupRewardsScreen(team, period, isKeyboard);
}

void pullupRewardsScreen(const TeamRef& team, RewardPeriod period, bool isKeyboard) {
  MODDABLE(pullupRewardsScreen, team, period, isKeyboard);
  pullupScreen(createRewardsScreen(team, period, isKeyboard));
}

void closeRewardScreen(bool isKeyboard) {
  MODDABLE(closeRewardScreen, isKeyboard);
  rkPlaySound(sounds::disappear);
  if (!rewardView().scheduleNextReward.empty()) return popInNextReward(isKeyboard);

  const RewardPeriod period = rewardView().offer.period;
  if (period == RewardPeriod::preGame) {
    return rkExecuteCode([isKeyboard] { startNewMatch(isKeyboard); });
  }
  slideRewardScreenAway();
  if (isBreak(period)) {
    resumeMatch(isKeyboard);
  } else {
    returnToSeason();
  }
}

void testMatch(int shotClock) {
  MODDABLE(testMatch, shotClock);
  Season& campaign = season();
  for (const Index team : {0, 1}) {
    const std::vector<std::string>& ids = allTeams().at(team)->cards;
    std::ranges::copy(ids, std::back_inserter(campaign.team(team).cards));
  }
  campaign.competition = {.index = CompetitionKind::playoffs,
                          .title = campaign.competition.title,
                          .pic = campaign.competition.pic,
                          .rounds = {0, 0, 0, 1},
                          .len = 10};
  campaign.level = {
      .index = 2, .name = *getLevelName(2), .stamina = 5, .draw = 6, .shotClock = shotClock};
  startCampaign({campaign.teams.at(0), campaign.teams.at(1)});
  chooseMatch(*campaign.fixtures.at(0).games.at(0));
  for (const TeamPtr& team : campaign.teams) {
    constexpr int lowestPlace = 20;
    for (int& place : team->canHaveBonus) place = rkGetRandomInt(1, lowestPlace);
  }
  startNewMatch(true);
}

}  // namespace marrowick
