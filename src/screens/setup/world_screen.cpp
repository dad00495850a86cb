/*
 * Builds the map of regions and leads from it to the next step. The screen is created hidden;
 * `showWorldScreen` then stores whether this is a visit to the team editor, remembers the focus
 * and zooms the map in. A click looks up the region by its button and goes on to the choice of
 * cup, or straight to the teams in the editor. Later steps read the same `isTeamEditor`, which
 * cancelling clears.
 */
#include "screens/setup/world_screen.h"

#include "core/scripting/moddable.h"
#include "core/translate.h"
#include "engine/engine.h"
#include "engine/input/focus.h"
#include "engine/input/links.h"
#include "engine/scene/actors.h"
#include "engine/scene/transitions.h"
#include "screens/setup/competition_screen.h"
#include "screens/setup/setup_title.h"
#include "screens/setup/team_selection.h"
#include "season/setup/campaign_start.h"
#include "widgets/button.h"
#include "widgets/navigator.h"
#include "widgets/palette.h"
#include "widgets/picture.h"
#include "widgets/screen.h"

namespace marrowick {
namespace {

/// The regions, in the order of `getRegions`, and what else a link can lead to.
enum Spot {
  // The values serve as indices into the regions, `mapButtons` and the actors, so all of them must
  // keep this order. Spots without a region stand after `custom`, where the loops end.
  northAmerica,
  europe,
  asia,
  latinAmerica,
  africa,
  oceania,
  national,
  custom,
  back,
  // Its place among the actors is not filled, so a link to it has no target.
  nowhere
};

struct MapButton {
  Rectangle rect;  ///< Its position is the centre.
  Spot left;
  Spot right;
  Spot up;
  Spot down;
  std::string_view skin = skins::green;
};

// The links follow the rectangle as left, right, up and down. They need not be mutual: up from
// `asia` leads to `europe`, but down from `europe` leads to `africa`.
constexpr MapButton mapButtons[] = {
    {{-575, -190, 380, 100}, back, europe, back, latinAmerica},
    {{0, -220, 250, 100}, northAmerica, asia, back, africa},
    {{500, -100, 250, 100}, europe, oceania, europe, oceania},
    {{-500, 100, 380, 100}, back, africa, northAmerica, national},
    {{0, 50, 250, 100}, latinAmerica, oceania, europe, national},
    {{700, 300, 380, 100}, africa, nowhere, asia, nowhere},
    {{0, 370, 380, 90}, latinAmerica, oceania, africa, custom, skins::orange},
    {{0, 460, 380, 90}, latinAmerica, oceania, national, nowhere, skins::red},
};

void createButtons(WorldView& view) {
  std::array<ActorId, nowhere + 1> actors;
  actors[back] = createBackButton(view.zoom, cancelWorldScreen).id;
  const std::vector<Region> regions = getRegions();
  for (int spot = northAmerica; spot <= custom; ++spot) {
    const MapButton& button = mapButtons[spot];
    // `at` throws if there are fewer than eight regions, rather than reading past the end of the
    // list.
    actors[spot] = createTextButton(view.zoom, regions.at(spot).name, onButtonSelectedRegion,
                                    {.at = button.rect.position(),
                                     .minWidth = button.rect.w,
                                     .height = button.rect.h,
                                     .skin = button.skin})
                       .id;
    view.buttons.push_back({regions.at(spot), actors[spot]});
  }

  links()[actors[back]] = {.down = actors[northAmerica], .right = actors[northAmerica]};
  // A second pass, because links also point ahead: `northAmerica` leads down to `latinAmerica`,
  // whose actor is created three turns later.
  for (int spot = northAmerica; spot <= custom; ++spot) {
    const MapButton& button = mapButtons[spot];
    // The link takes up and down before left and right, unlike `MapButton`.
    links()[actors[spot]] = {actors[button.up], actors[button.down], actors[button.left],
                             actors[button.right]};
  }
  view.buttonNA = actors[northAmerica];
  view.buttonCustom = actors[custom];
}

}  // namespace

WorldView& worldView() {
  return engine().screens.view<WorldView>(ScreenId::world);
}

ActorId createWorldScreen() {
  MODDABLE(createWorldScreen);
  const ActorId root = resetScreen(ScreenId::world);
  WorldView& view = worldView();
  // Without this, creating the screen again would keep the buttons of the earlier one in the list.
  view.buttons.clear();
  view.zoom = createLayer(root, "zoom");
  createBackdrop(view.zoom, palette::worldBackground);
  createPicture(view.zoom, "world-map");
  createSetupTitle(view.zoom, tr("SELECT REGION", "World region like East Asia"));
  createButtons(view);
  hideScreen(root);
  return root;
}

void showWorldScreen(bool isTeamEditor, bool isKeyboard) {
  MODDABLE(showWorldScreen, isTeamEditor, isKeyboard);
  WorldView& view = worldView();
  engine().isTeamEditor = isTeamEditor;
  // Must be read before `returnToWorldScreen`, which gives the focus to `buttonNA`.
  view.previousInputFocus = inputFocus();
  rkSetVisible(view.buttonCustom, !isTeamEditor);
  returnToWorldScreen(isKeyboard);
  // Has to follow `returnToWorldScreen`, which stops the layer's transitions and sets its scale to
  // 1. In the other order the map would appear at full size at once.
  rkSetScale(view.zoom, 0);
  actorTransition(view.zoom, [] { rkScaleTo(1, {0.3, Interpolation::easeOutBack}); });
}

void returnToWorldScreen(bool isKeyboard) {
  const WorldView& view = worldView();
  raiseScreen(view.actorID);
  // A zoom still under way would otherwise go on changing the scale set in the next line.
  actorTransitionWithClear(view.zoom);
  rkSetScale(view.zoom, 1);
  rkSetBackgroundColor(palette::worldBackground);
  takeInput(view.buttonNA, onKeyDownWorldMap, isKeyboard);
}

void cancelWorldScreen() {
  MODDABLE(cancelWorldScreen);
  // Left set, it would have a campaign that is resumed next open its decks for editing.
  const bool wasTeamEditor = std::exchange(engine().isTeamEditor, false);
  navigator().backToMainMenu(worldView().actorID, true, wasTeamEditor);
  // The flag is already cleared by now, so the earlier value decides. The focus goes back to what
  // had it when the map was opened.
  if (wasTeamEditor) setInputFocus(worldView().previousInputFocus, true);
}

void onButtonSelectedRegion(const PointerEvent& click) {
  MODDABLE(onButtonSelectedRegion, click);
  const WorldView& view = worldView();
  const auto button = std::ranges::find(view.buttons, click.actor, &RegionButton::actorID);
  // An actor that is not one of the region buttons is ignored.
  if (button == view.buttons.end()) return;
  const Region region = button->region;
  chooseRegion(region);
  hideScreenOnceCovered(view.actorID);

  // The editor skips the choice of cup, so there is no competition to set limits, and the empty
  // ones stand for 0 and 0.
  if (engine().isTeamEditor) {
    createTeamSelectionScreen(region.id, {});
    showTeamSelectionScreen(Entrance::inPlace, click.isKeyboard);
  } else {
    createCupScreen(region.id);
    showCupScreen(Entrance::slidingIn, click.isKeyboard);
  }
}

void onKeyDownWorldMap(KeyAction action) {
  MODDABLE(onKeyDownWorldMap, action);
  backOnlyKeys(cancelWorldScreen)(action);
}

void describe(Fields<RegionButton>& fields) {
  // Scripts see the region as two plain texts, its id as `reg` and its name as `label`.
  fields.addComputed("reg", [](const RegionButton& button) { return button.region.id; });
  fields.addComputed("label", [](const RegionButton& button) { return button.region.name; });
  fields.add("actorID", &RegionButton::actorID);
}

void describe(Fields<WorldView>& fields) {
  fields.inherit<ScreenView>();
  fields.add("zoom", &WorldView::zoom);
  fields.add("buttons", &WorldView::buttons);
  fields.add("buttonNA", &WorldView::buttonNA);
  fields.add("buttonCustom", &WorldView::buttonCustom);
  fields.add("previousInputFocus", &WorldView::previousInputFocus);
}

}  // namespace marrowick
