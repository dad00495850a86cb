/*
 * Makes one view object for each screen and registers it with the engine. The views that can stand
 * for several screens are also told which one they serve.
 */
#include "app/screen_views.h"

#include "core/scripting/fields.h"
#include "engine/engine.h"
#include "match/match_screen.h"
#include "menus/menu_view.h"
#include "screens/rewards/reward_view.h"
#include "screens/season/season_view.h"
#include "screens/setup/competition_screen.h"
#include "screens/setup/level_screen.h"
#include "screens/setup/teams_view.h"
#include "screens/setup/world_screen.h"
#include "screens/viewer/deck_view.h"

namespace marrowick {
namespace {

// The engine gets the same object twice, as a view and as a script value. The reference lets the
// caller still set fields on it.
template <class View>
View& install(ScreenId screen) {
  const auto view = std::make_shared<View>();
  engine().screens.install(screen, view, toValue(view));
  return *view;
}

}  // namespace

void installScreenViews() {
  install<MenuView>(ScreenId::menu);
  install<WorldView>(ScreenId::world);
  install<CupView>(ScreenId::cup);
  install<TeamsView>(ScreenId::teams);
  install<LevelView>(ScreenId::level);
  install<SeasonView>(ScreenId::season);
  install<MatchScreen>(ScreenId::match);
  install<RewardView>(ScreenId::reward).screen = ScreenId::reward;
  // Two objects of one type, told apart only by this field.
  install<DeckView>(ScreenId::deck).screen = ScreenId::deck;
  install<DeckView>(ScreenId::pick).screen = ScreenId::pick;
}

}  // namespace marrowick
