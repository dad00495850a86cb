// The road through the game: what follows when a screen asks for the next one.

#pragma once

#include "widgets/navigator.h"

namespace marrowick {

// GameState installs this as the Navigator, so callers need only the interface. It has no fields;
// what it works on comes from its arguments or from shared state such as the season and the
// engine.
class GameNavigator final : public Navigator {
 public:
  void openWorldScreen(bool isTeamEditor, bool isKeyboard) override;
  void openTrophyRoom(bool isKeyboard) override;
  // Begins the season as if without the keyboard, then lists missing mods if there are any.
  void resumeCampaign() override;

  void beginSeason(bool isKeyboard) override;

  ActorHandlers matchCardHandlers() override;
  // afterClose is moved on to the deck screen.
  void showPile(Participant& side, Pile& pile, double fromX, bool isKeyboard,
                std::function<void()> afterClose) override;
  void pickCards(const std::shared_ptr<CardPick>& pick) override;
  void periodEnded(bool gameIsOver, bool isKeyboard) override;

  void showTeamDeck(Team& team, double fromX, bool isKeyboard) override;
  // Needs the opener to tell whether the deck screen is already showing.
  void showPileFromIcon(const PileIconsView& opener, Participant& side, Pile& pile, double fromX,
                        bool isKeyboard) override;
  void playMatch(Matchup& match, bool isKeyboard) override;
  // Throws a ScriptError when the competition has no results.
  void competitionWon(bool isKeyboard) override;
  void competitionLost(bool isKeyboard) override;
  void backToSeason(bool isKeyboard) override;

  void rewardScreenClosed(bool isKeyboard) override;
  void loadCampaign(std::string_view fileName) override;

  void openSettings(bool isKeyboard) override;
  void backToMainMenu(ActorId leaving, bool isKeyboard, bool skipButtonFocus) override;
  void exitToMainMenu(bool isKeyboard) override;
};

}  // namespace marrowick
