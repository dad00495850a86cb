// Walks through a campaign's screens from the main menu on, by pointer or by keyboard alone.

#pragma once

#include "engine/input/key_action.h"
#include "game_support/match_driver.h"

namespace marrowick {

enum class Result { win, loss };

class CampaignDriver : public MatchDriver {
 protected:
  using MatchDriver::MatchDriver;

  /// The topmost button with this title.
  void pressButton(std::string_view title);
  /// The first key that the player's bindings give it.
  void pressKeyFor(KeyAction action);

  /// From the main menu to the competitions of a region.
  void startInRegion(std::string_view region);
  /// From the competitions to the season screen, at the first level. Humans play the teams at these
  /// places of the grid.
  void enter(CompetitionKind kind, const std::vector<Index>& humans = {0});
  /// The same, from the team selection.
  void pickTeamsAndLevel(const std::vector<Index>& humans);

  /// From the season screen to the table of the next human game, past any tutorial.
  void tipOff();
  /// Plays the next human game, in quarters of a minute and with a head start that decides it for
  /// or against the bottom side, and takes its rewards.
  void playNextGame(Result result);

  Controls controls = Controls::pointer;
};

}  // namespace marrowick
