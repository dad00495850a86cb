/*
 * Gives access to the menu screen's state and lists its fields by name for scripts. The names are
 * separate strings, so renaming a C++ member need not change what scripts use.
 */
#include "menus/menu_view.h"

#include "core/scripting/fields.h"
#include "engine/engine.h"
#include "widgets/menu/menu_item.h"

namespace marrowick {

MenuView& menuView() {
  return engine().screens.view<MenuView>(ScreenId::menu);
}

void describe(Fields<VersionText>& fields) {
  fields.add("actorID", &VersionText::actorID);
  fields.add("width", &VersionText::width);
  fields.add("height", &VersionText::height);
}

void describe(Fields<ModLoadingResult>& fields) {
  fields.add("title", &ModLoadingResult::title);
  fields.add("details", &ModLoadingResult::details);
}

void describe(Fields<MenuView>& fields) {
  fields.inherit<ScreenView>();
  // MenuView does not hold the tree, so this reads mainMenuTree() on each access and follows a
  // tree that has been replaced.
  fields.addComputed("menuItems", [](const MenuView&) { return mainMenuTree(); });
  fields.add("versionText", &MenuView::versionText);
  fields.add("iconLayer", &MenuView::iconLayer);
  fields.add("logo", &MenuView::logo);
  fields.add("dunker", &MenuView::dunker);
  fields.add("dribbler", &MenuView::dribbler);
  // This and the next field reach into wayBack, so scripts see two flat fields instead of a nested
  // object.
  fields.add("focusBeforeEntry", &MenuView::wayBack, &WayBack::focusBeforeEntry);
  fields.add("parentOnKeyDown", &MenuView::wayBack, &WayBack::handlerBeforeEntry);
  fields.add("creditsPanel", &MenuView::creditsPanel);
  fields.add("credits", &MenuView::credits);
  fields.add("creditsH", &MenuView::creditsH);
  fields.add("modWorkshopStatusLabelID", &MenuView::modWorkshopStatusLabelID);
  fields.add("modLoadingResult", &MenuView::modLoadingResult);
}

}  // namespace marrowick
