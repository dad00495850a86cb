/*
 * Moves the player between the menu screen and the others, each time settling the picture, the key
 * handler and the focus together. The settings opened over a game record a WayBack, which closing
 * them restores. The two ways back to the main menu differ in how much they reset:
 * goBackToMainMenu leaves the shown panel as it was, while reopenMainMenu starts again from the
 * first one.
 */
#include "menus/menu_entry.h"

#include "core/scripting/moddable.h"
#include "engine/audio.h"
#include "engine/engine.h"
#include "engine/input/focus.h"
#include "engine/scene/actors.h"
#include "menus/menu_scenery.h"
#include "menus/menu_view.h"
#include "menus/save_slots.h"
#include "widgets/menu/menu_actions.h"
#include "widgets/palette.h"
#include "widgets/sounds.h"

namespace marrowick {

void onClickLeftButtonSettings(const PointerEvent& click) {
  MODDABLE(onClickLeftButtonSettings, click);
  const auto settings = findMenuItem(*mainMenuTree(), &MenuItem::isSettings).item;
  if (!settings) return;

  rkPlaySound(sounds::appear);
  // Recorded before takeInput and focusFirstButton replace the handler and the focus that it has
  // to bring back.
  menuView().wayBack = WayBack::fromHere();
  // Closing the settings leaves this set; reopenMainMenu clears it.
  mainMenuTree()->inGame = true;
  setMenuBackground(false);
  rkSetBackgroundColor(palette::blueCourtBackground);
  showOnlyMenu(*settings);
  takeInput(noActor, onKeyDownMenu, click.isKeyboard);
  focusFirstButton(*settings, click.isKeyboard);
  slideIn(menuView().actorID, offscreen::right);
}

void onMenuCloseInGameSettings(const PointerEvent& click) {
  MODDABLE(onMenuCloseInGameSettings, click);
  // If the recorded way back cannot be restored, some other element is sought for the focus.
  if (!menuView().wayBack.restore(click.isKeyboard)) findAnyInteractableElement();
  slideOut(menuView().actorID, offscreen::right);
  rkSetBackgroundColor(palette::courtBackground);
}

void goBackToMainMenu(ActorId currentActorID, bool isKeyboard, bool skipButtonFocus) {
  MODDABLE(goBackToMainMenu, currentActorID, isKeyboard, skipButtonFocus);
  hideScreen(currentActorID);
  rkSetBackgroundColor(palette::menuBackground);
  raiseScreen(menuView().actorID);
  takeInput(noActor, onKeyDownMenu, isKeyboard);
  if (!skipButtonFocus) focusFirstButton(*mainMenuTree(), isKeyboard);
  rkPlaySound(sounds::disappear);
}

void reopenMainMenu(bool isKeyboard) {
  playMusic(musicCues::backToMenu);
  mainMenuTree()->inGame = false;
  setMenuBackground(true);
  // Rebuilt before a panel is shown and focused, so that both work on the finished tree.
  if (engine().saveSlotsChanged) recreateSaveSlotsMenu();
  showOnlyMenu(*mainMenuTree());
  raiseScreen(menuView().actorID);
  takeInput(noActor, onKeyDownMenu, isKeyboard);
  focusFirstButton(*mainMenuTree(), isKeyboard);
  dropLogo();
}

}  // namespace marrowick
