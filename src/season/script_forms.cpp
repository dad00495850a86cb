// The operations of a match as mods call them. The rules are handed what they need of the campaign;
// a mod names only what is not `Season`'s, and its replacement reads the campaign itself.

#include <algorithm>

#include <fmt/core.h>

#include "core/scripting/script_form.h"
#include "rules/match/preparation.h"
#include "season/rewards/offers.h"
#include "season/schedule/played_match.h"
#include "season/season.h"

namespace marrowick {
namespace {

Team& teamAt(Index index) {
  const Season& campaign = season();
  if (index >= campaign.teams.size()) {
    throw ScriptError(fmt::format("the campaign has no team {}", index.ordinal()));
  }
  return campaign.team(index);
}

Index indexOf(const Team& team) {
  const std::vector<TeamPtr>& teams = season().teams;
  const auto found = std::find_if(teams.begin(), teams.end(),
                                  [&](const TeamPtr& entry) { return entry.get() == &team; });
  if (found == teams.end()) throw ScriptError(fmt::format("{} is not in the campaign", team.name));
  return static_cast<std::size_t>(found - teams.begin());
}

}  // namespace

SCRIPT_FORM(
    prepareBattle,
    [](Game& game, const Matchup& match) {
      prepareBattle(game, teamAt(match.home), teamAt(match.away));
    },
    [](Game& game, const Team& home, const Team& away) {
      return std::tuple<Game&, Matchup>(game,
                                        Matchup{.home = indexOf(home), .away = indexOf(away)});
    });

SCRIPT_FORM(increaseDuringSeason, [](int startValue, int endValue) {
  return increaseDuringSeason(startValue, endValue, season().currentFixture.ordinal());
});

// Scripts answer the offers of the current match.
SCRIPT_FORM(createRewardOffer, [](const TeamRef& team, RewardPeriod period) {
  return createRewardOffer(team, period, currentGame());
});
SCRIPT_FORM(takeReward, [](const RewardOffer& offer, Index choice) {
  takeReward(offer, choice, currentGame());
});

SCRIPT_FORM(setFullSeasonCPU, [](Participant& enemy) { setFullSeasonCPU(enemy, getMatchSetup()); });

}  // namespace marrowick
