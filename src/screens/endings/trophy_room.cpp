/*
 * Builds the room that displays the achievements, on one panel from back to front: bands and
 * title, buttons, shelf, icons and last the logo. createRoomScreen runs these steps, and their
 * order matters twice: later pictures lie over earlier ones, and the icons need the RoomButtons
 * that the button step returns. The store is offered only after a victory and without a touch
 * interface.
 */
#include "screens/endings/trophy_room.h"

#include "core/log.h"
#include "core/scripting/moddable.h"
#include "core/translate.h"
#include "engine/engine.h"
#include "engine/input/focus.h"
#include "engine/input/links.h"
#include "engine/languages.h"
#include "engine/lifecycle.h"
#include "engine/scene/actors.h"
#include "engine/services/desktop.h"
#include "screens/endings/ending_parts.h"
#include "season/progress/achievements.h"
#include "widgets/label.h"
#include "widgets/picture.h"
#include "widgets/screen.h"
#include "widgets/web_link.h"

namespace marrowick {
namespace {

constexpr Color wallColor{246, 245, 220};
constexpr Color topBandColor{28, 79, 128};
constexpr Color topEdgeColor{12, 27, 41};
constexpr Color floorColor{64, 100, 121};
constexpr double topBandBottom = backdropTop + 310;
constexpr double floorTop = 370;
constexpr double titleX = 157;
constexpr double buttonY = 480;
constexpr double buttonPadding = 90;
constexpr std::string_view shelfImage = "room/shelf1374x420np";

void createHint(ActorId panel, std::string_view text, Point at) {
  createLabel(panel, text, {.font = fonts::twentyone, .at = at, .align = Align::centre});
}

// The button grows leftwards from `rightEdge`, and the hint is centred 200 units beyond its left
// end. With a right edge at -190 and a button 300 wide, the hint's centre is at x = -690, 12 units
// above the button's y.
ActorId createStoreButton(ActorId panel, Point rightEdge) {
  const auto openStore = [] {
    const WebLink store = findWebLink("store");
    // The game quits only when the website call reports success, so a failed one leaves the player
    // in the room.
    if (rkOpenWebsite(store.address, store.digest, false)) rkQuit();
  };
  const ButtonActors button =
      createTextButton(panel, tr("Store page"), openStore,
                       {.at = rightEdge, .align = Align::right, .padding = buttonPadding});
  createHint(panel, tr("Enjoyed the game? Leave a review."),
             rightEdge + Point{-button.size.w - 200, -12});
  return button.id;
}

/// A slice of the shelf's picture, stretched to lie between `left` and `right`.
void createShelfPart(ActorId panel, Rectangle slice, double left, double right) {
  const ActorId part =
      createPicture(panel, shelfImage,
                    {.at = {left, 0}, .scale = {(right - left) / slice.w, 1}, .options = topLeft});
  rkSetImageRect(part, slice);
}

bool isRoomComplete() {
  // An empty list counts as complete, since all_of is true when there is nothing to test.
  return std::ranges::all_of(achievements().all,
                             [](const auto& entry) { return hasAchievement(entry.first); });
}

}  // namespace

void createRoomScreen(bool isKeyboard, RoomVisit visit) {
  MODDABLE(createRoomScreen, isKeyboard, visit);
  rkLog("Creating trophy ROOM screen");
  const ActorId root = resetScreen(ScreenId::room);
  const ActorId panel = createLayer(root, "room panel");
  slideIn(root, offscreen::below, {0.5, Interpolation::sinIn});

  createRoomScreenLayers(panel);
  const RoomButtons buttons = createRoomScreenButtons(panel, isKeyboard, visit);
  createRoomScreenShelf(panel);
  createAchievementIcons(panel, buttons);
  const ActorId logo = createRoomPicture(panel, "room/logo", {1104, 857});
  if (!isRoomComplete()) rkSetColor(logo, silhouette);
}

void createRoomScreenLayers(ActorId panel) {
  MODDABLE(createRoomScreenLayers, panel);
  createBackdrop(panel, wallColor);
  // The dark band reaches `bandEdge` further down than the one painted over it, so that just this
  // strip shows as an edge.
  createBand(panel, backdropTop, topBandBottom + bandEdge, topEdgeColor);
  createBand(panel, backdropTop, topBandBottom, topBandColor);
  createBand(panel, floorTop, backdropBottom, floorColor);
  const double titleTop = isCJK() ? -535 : -520;
  createLabel(panel, tr("Achievements & trophies", "player achievements"),
              {.font = fonts::sixty,
               .at = {titleX, titleTop},
               .align = Align::centre,
               .shadow = dropShadow});
}

RoomButtons createRoomScreenButtons(ActorId panel, bool isKeyboard, RoomVisit visit) {
  MODDABLE(createRoomScreenButtons, panel, isKeyboard, visit);
  const ButtonActors exit = createExitButton(panel, {.at = {0, buttonY}, .padding = buttonPadding});
  // This comes before the early returns, so the exit button takes the input on touch screens and
  // on visits from the menu too.
  takeInput(exit.id, keyboardNavigation, isKeyboard);
  // Without a store button, exit fills both places of the pair, so the caller finds a real actor
  // in either.
  if (isTouchUI()) return {exit.id, exit.id};

  createHint(
      panel,
      tr("Select any trophy to load the saved game for that competition", "trophy as in cup"),
      {titleX, -445});
  if (visit == RoomVisit::fromMenu) return {exit.id, exit.id};
  const ActorId store = createStoreButton(panel, {-exit.size.w / 2 - 40, buttonY});
  linkLeftToRight({store, exit.id});
  return {store, exit.id};
}

void createRoomScreenShelf(ActorId panel) {
  MODDABLE(createRoomScreenShelf, panel);
  constexpr double left = -527;
  constexpr double right = 847;
  constexpr double cap = 100;
  // A picture that is missing measures nothing, and its slices would be nonsense.
  if (const Size picture = rkGetImageSize(shelfImage, ""); picture.w > 2 * cap && picture.h > 0) {
    // The middle piece is laid first, stretched 12.74 times to run from -477 to 797, which puts 50
    // units of it under each end piece. The ends keep their own scale and cover -527 to -427 and
    // 747 to 847, so no gap shows at the joints.
    createShelfPart(panel, {cap, 0, cap, picture.h}, left + cap / 2, right - cap / 2);
    createShelfPart(panel, {0, 0, cap, picture.h}, left, left + cap);
    createShelfPart(panel, {picture.w - cap, 0, cap, picture.h}, right - cap, right);
  }
  createRoomPicture(panel, "room/clock", {222, 256});
  createRoomPicture(panel, "room/baller", {260, 687});
}

void describe(Enumerators<RoomVisit>& visits) {
  visits.asFlag();
  visits.add("fromMenu", RoomVisit::fromMenu);
  visits.add("afterVictory", RoomVisit::afterVictory);
}

}  // namespace marrowick
