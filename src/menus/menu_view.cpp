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

void describe(Fields<ListedMod>& fields) {
  fields.add("name", &ListedMod::name);
  fields.add("uid", &ListedMod::uid);
  fields.add("isSteam", &ListedMod::isSteam);
  fields.addFlag("enabled", &ListedMod::enabled);
}

void describe(Fields<LocalMod>& fields) {
  fields.add("name", &LocalMod::name);
  fields.add("shortDir", &LocalMod::shortDir);
}

void describe(Fields<ModLoadingResult>& fields) {
  fields.add("title", &ModLoadingResult::title);
  fields.add("details", &ModLoadingResult::details);
}

void describe(Fields<MenuView>& fields) {
  fields.inherit<ScreenView>();
  fields.addComputed("menuItems", [](const MenuView&) { return mainMenuTree(); });
  fields.add("versionText", &MenuView::versionText);
  fields.add("iconLayer", &MenuView::iconLayer);
  fields.add("logo", &MenuView::logo);
  fields.add("dunker", &MenuView::dunker);
  fields.add("dribbler", &MenuView::dribbler);
  fields.addFieldsOf(&MenuView::wayBack);
  fields.add("steamUsernameLabel", &MenuView::steamUsernameLabel);
  fields.add("creditsPanel", &MenuView::creditsPanel);
  fields.add("credits", &MenuView::credits);
  fields.add("creditsH", &MenuView::creditsH);
  fields.add("mods", &MenuView::mods);
  fields.add("modsLocal", &MenuView::modsLocal);
  fields.add("modCurrentZeroBased", &MenuView::modCurrentZeroBased);
  fields.add("modWorkshopStatusLabelID", &MenuView::modWorkshopStatusLabelID);
  fields.add("modLoadingResults", &MenuView::modLoadingResults);
}

}  // namespace marrowick
