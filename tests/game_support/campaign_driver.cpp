/*
 * Takes a test from the main menu through region, competition, teams and level to the season
 * screen, and on into matches. The steps build on each other and expect the screen that the
 * previous one leads to. The `controls` member is passed along, so the same walk works by pointer
 * or by keyboard.
 */
#include "game_support/campaign_driver.h"

#include "engine/input/keyboard.h"
#include "engine/scene/actors.h"
#include "match/hud/scoreboard.h"
#include "screens/season/season_view.h"
#include "screens/setup/competition_screen.h"
#include "screens/setup/level_screen.h"
#include "screens/setup/teams_view.h"
#include "season/season.h"

namespace marrowick {

void CampaignDriver::pressButton(std::string_view title) {
  // Finds the text's own actor; the button to choose is its parent.
  const ActorId label = findText(title);
  if (!label) throw std::runtime_error("no button says \"" + std::string(title) + "\"");
  choose(rkGetParent(label), controls);
}

void CampaignDriver::pressKeyFor(KeyAction action) {
  // Throws if the action has no key bound to it.
  press(keyboard()[action].keys.at(0));
}

void CampaignDriver::startInRegion(std::string_view region) {
  settle();
  pressButton("Play");
  pressButton("Empty save slot");
  pressButton(region);
}

void CampaignDriver::enter(CompetitionKind kind, const std::vector<Index>& humans) {
  // Kinds count from 1 and the list from 0, so the kind with value 1 is at index 0.
  choose(cupView().competitions.at(static_cast<int>(kind) - 1).actorID, controls);
  pickTeamsAndLevel(humans);
}

void CampaignDriver::pickTeamsAndLevel(const std::vector<Index>& humans) {
  for (const Index team : humans) choose(teamsView().teams.at(team)->actorID, controls);
  pressButton("Play");
  choose(levelView().levels.at(0).actorID, controls);
}

void CampaignDriver::tipOff() {
  choose(seasonTab(TabMark::matches).buttonID, controls);
  pressButton("Current");
  pressButton("Play");
  // Rewards or tutorial notes may cover the table first. The notes are dismissed one after another
  // until none is left.
  leaveRewards(controls);
  while (shows("Got it!")) pressButton("Got it!");
}

void CampaignDriver::playNextGame(Result result) {
  // Set ahead of tipOff(), so that the match starts with the short quarters.
  season().competition.len = 1;
  tipOff();
  Participant& winner = result == Result::win ? *currentGame().player : *currentGame().enemy;
  winner.score = 80;
  setScoreDelayed(winner);
  playMatch(controls);
  leaveRewards(controls);
}

}  // namespace marrowick
