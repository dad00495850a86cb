/*
 * Dresses the menu screen with its court, two swaying players and a logo that drops in. The actors
 * are kept in menuView(), so setMenuBackground and dropLogo can be called again later, but only
 * once the players and the logo exist.
 */
#include "menus/menu_scenery.h"

#include "core/scripting/moddable.h"
#include "engine/engine.h"
#include "engine/languages.h"
#include "engine/scene/actors.h"
#include "engine/scene/transitions.h"
#include "menus/menu_view.h"
#include "widgets/palette.h"

namespace marrowick {
namespace {

struct Sway {
  Point from;
  Point to;
  Tween there;
  Tween back;
};

ActorId createPlayer(ActorId parent, std::string_view name, std::string_view image, Sway sway) {
  const ActorId player = createPicture(parent, image, {.at = sway.from, .name = name});
  repeatTransition(player, forever, [&] {
    rkMoveTo(sway.to, sway.there);
    // Ending where it began lets the loop repeat without a jump.
    rkMoveTo(sway.from, sway.back);
  });
  return player;
}

std::string_view logoImage(std::string_view language) {
  // The codes are compared whole, so any other spelling, such as "zh-TW", gets the default logo.
  if (language == "zh") return "logosc";
  if (language == "zh-Hant") return "logotc";
  if (language == "ja") return "logoja";
  if (language == "ko") return "logoko";
  return "logo";
}

}  // namespace

void createMainMenuPlayers(ActorId parent) {
  MODDABLE(createMainMenuPlayers, parent);
  constexpr Tween lean{2, Interpolation::sinOut};
  menuView().dribbler =
      createPlayer(parent, "dribbler", "dribble", {{-410, 280}, {-420, 280}, lean, lean});
  // The plain numbers are seconds: 3 towards the second point and 2 back.
  menuView().dunker = createPlayer(parent, "dunker", "dunk", {{520, -20}, {530, -40}, 3, 2});
}

void setMenuBackground(bool isMainMenu) {
  MODDABLE(setMenuBackground, isMainMenu);
  const MenuView& view = menuView();
  rkSetImage(view.actorID, isMainMenu ? "court-dunk" : "court-blue");
  // Over a game the colour is left to the caller.
  if (isMainMenu) rkSetBackgroundColor(palette::menuBackground);
  rkSetVisible(view.dunker, isMainMenu);
  rkSetVisible(view.dribbler, isMainMenu);
}

void createLogo(ActorId parent) {
  menuView().logo = createPicture(parent, logoImage(engine().lang), {.name = "menu game logo"});
  dropLogo();
}

void dropLogo() {
  constexpr Point outOfSight{0, -1000};
  const Point rest{0, isCJK() ? -370.0 : -350.0};
  const ActorId logo = menuView().logo;
  // The old transition is cleared first, so calling this during a drop starts it afresh from above
  // the screen.
  actorTransitionWithClear(logo, [&] { rkMoveTo(rest, {1, Interpolation::bounceOut}); });
  rkSetPosition(logo, outOfSight);
}

}  // namespace marrowick
