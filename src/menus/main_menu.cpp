/*
 * Builds the main menu and ties its buttons to the other screens. createMenuTree only describes
 * the items; createMainMenu turns them into actors and then adds what depends on those, such as
 * the link icons, the logo and the credits. The actors that are needed later are kept in
 * menuView(), from which anchorToCorners places the icons and the version whenever the window's
 * visible size calls for it. hookMenuScreen fills the slots through which the engine calls back
 * into the menus.
 */
#include "menus/main_menu.h"

#include "core/installed.h"
#include "core/log.h"
#include "core/scripting/moddable.h"
#include "core/translate.h"
#include "engine/engine.h"
#include "engine/input/links.h"
#include "engine/input/screen_hooks.h"
#include "engine/lifecycle.h"
#include "engine/scene/actors.h"
#include "engine/scene/scaling.h"
#include "engine/services/desktop.h"
#include "engine/services/mods.h"
#include "menus/credits.h"
#include "menus/menu_scenery.h"
#include "menus/menu_view.h"
#include "menus/mods/mod_upload.h"
#include "menus/mods/modding_menu.h"
#include "menus/save_slots.h"
#include "menus/settings/controller_menu.h"
#include "menus/settings/settings_menu.h"
#include "season/teams/teams_file.h"
#include "widgets/menu/menu_actions.h"
#include "widgets/menu/menu_layout.h"
#include "widgets/navigator.h"
#include "widgets/web_link.h"

namespace marrowick {
namespace {

constexpr double versionWrap = 1000;
constexpr double versionMargin = 10;

// The submenus are built along with the tree, so the save slots, settings and credits are complete
// items before any panel is made. Play has to stay first, since createLinkIcons sends the focus
// from the icons to the first item.
MenuItemPtr createMenuTree() {
  return menuItem({.label = tr("Main menu"),
                   .showLabel = false,
                   .top = -200,
                   .spacing = 0,
                   .items = {menuItem({.label = tr("Play", "imperative. Play a game."),
                                       .np = std::string(skins::red),
                                       .height = 110,
                                       .top = -450,
                                       .items = getSaveSlotMenu(false)}),
                             menuItem({.label = tr("Settings", "game settings"),
                                       .pill = Pill{},
                                       .addIcon = MenuIcon{"lang"},
                                       .prepare = addCurrentSteamUserLabel,
                                       .items = getSettingsMenu(),
                                       .isSettings = true}),
                             menuItem({.label = tr("Achievements", "player achievements"),
                                       .onClick = onMenuAchievements}),
                             getTeamEditorMenu(), getCreditsMenu(),
                             menuItem({.label = tr("Quit", "exit game completely"),
                                       .onClick = onMenuQuit,
                                       .np = std::string(skins::purple),
                                       .group = 300})}});
}

void createVersionText(ActorId root) {
  const std::string text = std::string(gameVersion) + "\n" + poweredBy() + " " + rkGetVersion();
  const Label label = createLabel(root, text,
                                  {.font = fonts::twentyone,
                                   .color = {200, 200, 200},
                                   .align = Align::right,
                                   .wrapWidth = versionWrap,
                                   .name = "version"});
  // The label has no position yet; anchorToCorners sets it and needs the height kept here.
  menuView().versionText = {label.actor, label.size.w, label.size.h};
}

void createLinkIcons(const MenuItem& menu) {
  // The layer hangs on the menu's panel, so createMenuUI must have run. The same holds for the
  // button1 of the items below.
  const ActorId layer = menuView().iconLayer = rkCreateActor(menu.panelID, "link icons");
  const WebLink site = findWebLink("maker");
  const WebLink invitation = findWebLink("community");
  const ActorId maker =
      createLinkButton(0, layer, "pellav", site.address, makerName,
                       tr("Check out my other games", "video games"), site.digest);
  const ActorId community =
      createLinkButton(1, layer, "discord", invitation.address, "Discord",
                       tr("Join the community of players", "gamers"), invitation.digest);

  // A mod's menu builder may leave the menu without items.
  const ActorId play = menu.items.empty() ? noActor : menu.items.front()->button1;
  linkLeftToRight({maker, community});
  setLink(maker, Direction::down, play);
  setLink(community, Direction::down, play);
  setLink(community, Direction::right, play);
  // Left from any item leads to the right-hand icon, from which the other is one step further.
  for (const MenuItemPtr& item : menu.items) setLink(item->button1, Direction::left, community);
}

/// Puts the link icons in the window's top left corner, and the version in the opposite one.
void anchorToCorners(Size visible) {
  const MenuView& view = menuView();
  const Point corner{visible.w / 2, visible.h / 2};
  rkSetPosition(view.iconLayer, corner * -1);
  // The text is right-aligned in a box versionWrap wide, so the whole box is subtracted and not
  // the text's width. With 1920 by 1080 visible and a text 60 high, the box starts at (-50, 470),
  // and the text ends 10 units from the right and bottom edges.
  rkSetPosition(view.versionText.actorID, corner - Point{versionMargin + versionWrap,
                                                         versionMargin + view.versionText.height});
}

void onRestoreTeams(const PointerEvent& click) {
  restoreDefaultTeams();
  // Leaves the confirming panel once the teams are restored.
  onMenuGoToParent(click);
}

}  // namespace

void hookMenuScreen() {
  // Goes through the menu's own key handler, so backing out this way acts like pressing Esc.
  screenHooks().backOutOfMenu = [] { onKeyDownMenu(KeyAction::esc); };
  screenHooks().recreateControllerMenu = recreateControllerMenu;
  screenHooks().updateControllerPills = updateControllerPills;
  current<Mods>().onStatusUpdate = onModStatusUpdate;
}

void createMainMenu() {
  MODDABLE(createMainMenu);
  const ActorId root = resetScreen(ScreenId::menu);
  createMainMenuPlayers(root);
  // This shows the two players, so they have to exist already.
  setMenuBackground(true);
  createVersionText(root);

  // The tree is stored before it is used, because createCredits searches mainMenuTree() and not
  // this local pointer.
  const MenuItemPtr menu = mainMenuTree() = createMenuTree();
  // Gives the items their panels and buttons, which the calls after it attach to or focus.
  createMenuUI(*menu);
  rkSetVisible(menu->panelID, true);
  createLinkIcons(*menu);
  focusFirstButton(*menu, false);
  createLogo(menu->panelID);
  createCredits();

  // Registering places nothing by itself, so the function is also called once directly. Both come
  // after createVersionText and createLinkIcons, whose actors it moves.
  current<EdgeAnchors>().reanchor[ScreenId::menu] = anchorToCorners;
  anchorToCorners(getVisibleScreenSize(engine()));
  openLaunchMenu();
}

MenuItemPtr getTeamEditorMenu() {
  MODDABLE(getTeamEditorMenu);
  const auto editTeams = [](const PointerEvent& click) {
    navigator().openWorldScreen(true, click.isKeyboard);
  };
  // Choosing this item only opens a panel with a warning; the teams are overwritten by the Yes
  // item inside it.
  const MenuItemPtr restore = menuItem(
      {.label = tr("Restore default teams", "team editor. restore original teams"),
       .hint = ButtonTooltip{tr("Warning!"),
                             tr("Activating this option will overwrite any changes you made.",
                                "team editor")},
       .items = {menuItem({.label = tr("Yes, restore original teams"),
                           .onClick = onRestoreTeams,
                           .np = std::string(skins::red),
                           .group = 400}),
                 backItem()}});
  return menuItem({.label = tr("Team Editor", "A tool to edit teams"),
                   .items = {menuItem({.label = tr("Edit teams"), .onClick = editTeams}), restore,
                             backItem()}});
}

void onMenuAchievements(const PointerEvent& click) {
  MODDABLE(onMenuAchievements, click);
  navigator().openTrophyRoom(click.isKeyboard);
}

// Quits without a confirming panel.
void onMenuQuit() {
  MODDABLE(onMenuQuit);
  rkQuit();
}

}  // namespace marrowick
