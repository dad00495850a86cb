// Plays the match that is on the screen, with the controls of one kind of player:
//
//   stageCampaign({.quarterMinutes = 2});
//   stageNextMatch();
//   playMatch(Controls::keyboard);
//   leaveRewards(Controls::keyboard);
//
// After every action it checks that the screen has caught up with the match.

#pragma once

#include "engine/screens.h"
#include "game_support/game_fixture.h"
#include "game_support/staged_match.h"

namespace marrowick {

enum class Controls { pointer, keyboard, autoPlay };

class MatchDriver : public GameFixture {
 protected:
  using GameFixture::GameFixture;

  /// To the final buzzer, taking a card at every break.
  void playMatch(Controls controls);
  /// Until the period's end has been shown.
  void playPeriod(Controls controls);
  /// Takes the first card of each reward screen that comes, or skips one that has none.
  void leaveRewards(Controls controls);

  /// A card of the side to play. If it asks for cards to be picked, the first ones are.
  void playCard(const Card& card, Controls controls);
  void endTurn(Controls controls);

  /// Clicks it, or steers the focus to it and confirms.
  void choose(ActorId actor, Controls controls);

  /// No lock is set, and every label and card shows what the match holds.
  static void expectScreenInStep();

  /// Whether the screen is shown, and above all the others.
  static bool isOnTop(ScreenId screen);

 private:
  /// Answers false when a period ended.
  bool playTurn(Controls controls);
  void pickCards(Controls controls);
  void steerTo(ActorId actor);
};

}  // namespace marrowick
