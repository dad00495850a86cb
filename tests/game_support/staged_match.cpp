/*
 * Sets up a campaign, a match and its table by calling the season and the rules directly. The
 * order matters: the campaign creates the fixtures, the next match is looked up in the current
 * one, and cards and stamina are changed in the match that is running.
 */
#include "game_support/staged_match.h"

#include "match/controls/navigation.h"
#include "match/match_start.h"
#include "match/table/selection.h"
#include "rules/cards/cards.h"
#include "rules/play/dispatch.h"
#include "rules/play/gains.h"
#include "rules/play/moves.h"
#include "season/schedule/played_match.h"
#include "season/season.h"
#include "season/setup/campaign_start.h"
#include "season/teams/teams_file.h"

namespace marrowick {
namespace {

Matchups& gamesOfTheDay() {
  return season().fixtures.at(season().currentFixture).games;
}

}  // namespace

void stageCampaign(const CampaignPlan& plan) {
  chooseRegion(getRegions().front());
  Competition& competition = season().competition;
  // The kinds count from 1 and the list from 0, so kind 1 takes element 0.
  competition = createCompetitions(season().region.id).at(static_cast<int>(plan.kind) - 1);
  competition.len = plan.quarterMinutes.value_or(competition.len);

  std::vector<TeamPtr> teams = getEligibleTeams(season().region.id);
  teams.resize(getTeamLimits(competition).min);
  // All teams go to the computer first, so that exactly one is human when the campaign starts.
  for (const TeamPtr& team : teams) team->selected = TeamControl::computer;
  teams.front()->selected = TeamControl::human;
  startCampaign(teams);
  chooseLevel(createLevels().at(plan.level - 1));

  for (const MatchupPtr& game : gamesOfTheDay()) {
    // The human's opponent becomes human too, which can be done only once the fixtures exist.
    if (!plan.twoHumans || !season().hasHuman(*game)) continue;
    season().team(game->home).selected = season().team(game->away).selected = TeamControl::human;
  }
}

void stageNextMatch() {
  for (const MatchupPtr& game : gamesOfTheDay()) {
    if (game->isPlayed() || !season().hasHuman(*game)) continue;
    chooseMatch(*game);
    return startNewMatch(false);
  }
  throw std::runtime_error("no human team has a game to play");
}

void stageCards(Participant& side, Pile& pile, const CardIDs& ids) {
  Game& game = currentGame();
  // Walks over a copy, because `moveCard` takes the cards out of `pile` itself.
  for (const CardPtr& card : Pile(pile)) {
    moveCard(game, {}, side, *card, &pile, side.discardPile, CardPosition::atEnd, Notify::no);
  }
  for (const std::string_view id : ids) {
    createNewCard(game, {}, side, cardEntry(id), pile, CardPosition::atEnd, true, teamPosition, {});
  }
  // The discards were made without notice, so costs, places, key links and focus are renewed here.
  positionCards(game, {.updateCosts = true});
  matchView().handSizeChanged(side);
  setupCardNavigation(game);
  focusActorCard(game, game.sideToPlay(), 0, false);
}

void stageStamina(Participant& side, int stamina) {
  side.energyCurrent = stamina;
  reportStamina(side);
}

}  // namespace marrowick
