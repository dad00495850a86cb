/*
 * Leads from the end of a period to whatever follows it. The end of a period fills a queue of
 * rewards in the reward view and opens the first; closing a reward screen opens the next until the
 * queue is empty. The period of the last offer then decides whether a match starts, resumes or
 * gives way to the season screen. Finished matches are recorded, and the round's other games
 * simulated, before rewards are scheduled.
 */
#include "app/match_flow.h"

#include "core/log.h"
#include "core/scripting/moddable.h"
#include "engine/audio.h"
#include "engine/input/focus.h"
#include "engine/scene/transitions.h"
#include "match/controls/auto_play.h"
#include "match/hud/banners.h"
#include "match/match_start.h"
#include "rules/play/timekeeping.h"
#include "screens/endings/defeat_screen.h"
#include "screens/rewards/reward_screen.h"
#include "screens/rewards/reward_view.h"
#include "screens/season/season_screen.h"
#include "season/progress/saves.h"
#include "season/schedule/played_match.h"
#include "widgets/overlays/notices.h"
#include "widgets/screen.h"
#include "widgets/sounds.h"

namespace marrowick {
namespace {

ScheduledRewards concludeMatch(const Game& game, bool isKeyboard) {
  const std::vector<Index> activeHumans = simulateAllGames(recordMatchResult(game), isKeyboard);
  ScheduledRewards rewards = scheduleGameOverRewards(game, activeHumans);
  // With no reward due but humans still active, the defeat screen takes the place of the reward
  // screen.
  if (rewards.empty() && !activeHumans.empty()) {
    rkLog("INFO: Creating defeat screen for eliminated player");
    showDefeatScreenDelayed(Defeat::othersPlayOn, isKeyboard);
    // No reward screen follows whose closing would save.
    saveGame();
  }
  return rewards;
}

// The queue must not be empty; both callers check that first.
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
    // Jumps to half size at once, so that the growth to full size starts from there.
    rkScaleTo(smallest, atOnce);
    rkScaleTo(1, growth);
  });
}

/// On the screen's own list, which its next opening clears.
void slideRewardScreenAway() {
  constexpr Tween slide{0.4, Interpolation::easeOutBack};
  slideOut(screenRoot(ScreenId::reward), offscreen::below, slide);
  // Holds back what is queued next for the 0.4 s that the slide lasts.
  rkWait(slide.seconds);
}

void returnToSeason(bool isKeyboard) {
  playMusic(musicCues::afterMatch);
  showSeasonScreen();
  changeInputFocus(seasonView().btnFixtureCurr, isKeyboard);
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
      gameIsOver ? concludeMatch(game, isKeyboard) : scheduleBreakRewards(game);
  // Nothing is left to open here; concludeMatch has already dealt with a defeat.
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
  // With two rewards, the first close shows the second, and only the second close goes on to the
  // match or season.
  if (!rewardView().scheduleNextReward.empty()) return popInNextReward(isKeyboard);

  queueAutoPlayIdle();
  const RewardPeriod period = rewardView().offer.period;
  if (period == RewardPeriod::preGame) {
    // The flag is captured by value because the queued code can run after this function has
    // returned.
    return rkExecuteCode([isKeyboard] { startNewMatch(isKeyboard); });
  }
  slideRewardScreenAway();
  if (isBreak(period)) {
    resumeMatch(isKeyboard);
  } else {
    returnToSeason(isKeyboard);
  }
}

}  // namespace marrowick
