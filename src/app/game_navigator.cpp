#include "app/game_navigator.h"

#include "core/log.h"
#include "core/scripting/moddable.h"
#include "menus/menu_entry.h"
#include "menus/save_slots.h"

namespace marrowick {
namespace {

void onMenuExitToMain(const PointerEvent& click) {
  MODDABLE(onMenuExitToMain, click);
  rnSetError(ErrorLevel::notice, "");
  reopenMainMenu(click.isKeyboard);
}

}  // namespace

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
