// Plays a campaign without a window, by the same calls that the screens make. The human teams'
// matches are really played, on auto play, and their rewards are picked at random:
//
//   startStandardCampaign("EU", CompetitionKind::tournament, {.humans = {0}});
//   HeadlessCampaign campaign;
//   while (campaign.playNextGame() == Ending::none) saveGame();

#pragma once

#include "core/installed.h"
#include "core/random.h"
#include "rules/match/match_view.h"
#include "season/rewards/offers.h"
#include "season/schedule/advance.h"
#include "season/season.h"

namespace marrowick {

struct Entrants {
  int teams = 0;  ///< The first of the region's; 0 for the fewest that the competition takes.
  std::vector<Index> humans{0};
  int level = 1;
};

void startStandardCampaign(const std::string& region, CompetitionKind kind,
                           const Entrants& entrants = {});
void startCustomCampaign(LeagueStage league, Rounds rounds, const Entrants& entrants = {});

/// The first unplayed game of a human team in the current fixture, if any.
MatchupPtr findNextHumanGame();

class HeadlessCampaign {
 public:
  /// Reverses the score of any match against the computer that could put a human team out, so that
  /// the campaign goes all the way.
  bool humansSurvive = true;
  int eventsMet = 0;

  /// With all of its rewards. A fixture without a human game is simulated.
  Ending playNextGame();

 private:
  struct BreakWatcher : MatchView {
    bool isBreak = false;
    bool isOver = false;

    void periodEnded(bool gameIsOver, bool) override;
    void achieved(std::string_view key) override;
  };

  void playMatch(Game& game);
  void answer(const ScheduledRewards& rewards, Game& game);

  Installed<MatchView, BreakWatcher> view_;
  Random choices_;
};

}  // namespace marrowick
