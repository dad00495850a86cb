#include "app/game_navigator.h"

namespace marrowick {

void GameNavigator::openWorldScreen(bool, bool) {}

void GameNavigator::openTrophyRoom(bool) {}

void GameNavigator::resumeCampaign() {}

ActorHandlers GameNavigator::matchCardHandlers() {
  return {};
}

void GameNavigator::showPile(Participant&, Pile&, double, bool, std::function<void()>) {}

void GameNavigator::pickCards(const std::shared_ptr<CardPick>&) {}

void GameNavigator::periodEnded(bool, bool) {}

void GameNavigator::rewardScreenClosed(bool) {}

void GameNavigator::loadCampaign(std::string_view) {}

void GameNavigator::openSettings(bool) {}

void GameNavigator::backToMainMenu(ActorId, bool, bool) {}

void GameNavigator::exitToMainMenu(bool) {}

}  // namespace marrowick
