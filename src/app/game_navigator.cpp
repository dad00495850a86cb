#include "app/game_navigator.h"

#include "app/match_flow.h"
#include "core/log.h"
#include "core/scripting/moddable.h"
#include "match/controls/turn_controls.h"
#include "match/match_start.h"
#include "menus/menu_entry.h"
#include "menus/save_slots.h"

namespace marrowick {
namespace {

void onMenuExitToMain(const PointerEvent& click) {
  MODDABLE(onMenuExitToMain, click);
  rnSetError(ErrorLevel::notice, "");
  abandonMatch();
  reopenMainMenu(click.isKeyboard);
}

}  // namespace

void GameNavigator::openWorldScreen(bool, bool) {}

void GameNavigator::openTrophyRoom(bool) {}

void GameNavigator::resumeCampaign() {}

ActorHandlers GameNavigator::matchCardHandlers() {
  return marrowick::matchCardHandlers();
}

void GameNavigator::showPile(Participant&, Pile&, double, bool, std::function<void()>) {}

void GameNavigator::pickCards(const std::shared_ptr<CardPick>&) {}

void GameNavigator::periodEnded(bool gameIsOver, bool isKeyboard) {
  victoryDefeatRewards(gameIsOver, isKeyboard);
}

void GameNavigator::rewardScreenClosed(bool isKeyboard) {
  closeRewardScreen(isKeyboard);
}

void GameNavigator::loadCampaign(std::string_view fileName) {
  loadGameFromFile(fileName, {});
}

void GameNavigator::openSettings(bool isKeyboard) {
  onClickLeftButtonSettings({.isKeyboard = isKeyboard});
}

void GameNavigator::backToMainMenu(ActorId leaving, bool isKeyboard, bool skipButtonFocus) {
  goBackToMainMenu(leaving, isKeyboard, skipButtonFocus);
}

void GameNavigator::exitToMainMenu(bool isKeyboard) {
  onMenuExitToMain({.isKeyboard = isKeyboard});
}

}  // namespace marrowick
