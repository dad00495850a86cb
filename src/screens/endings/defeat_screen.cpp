#include "screens/endings/defeat_screen.h"

#include "core/scripting/moddable.h"
#include "core/translate.h"
#include "engine/engine.h"
#include "engine/input/focus.h"
#include "engine/input/links.h"
#include "engine/scene/transitions.h"
#include "screens/endings/ending_parts.h"
#include "season/season.h"
#include "widgets/navigator.h"
#include "widgets/picture.h"
#include "widgets/screen.h"
#include "widgets/sounds.h"

namespace marrowick {
namespace {

constexpr Color hopefulGreen{42, 126, 56};
constexpr Color ashGrey{42, 42, 42};
constexpr double buttonPadding = 90;
constexpr double buttonDistance = 20;

void createScenery(ActorId panel) {
  const ActorId background = createBackdrop(panel, hopefulGreen);
  actorTransition(background, [] { rkColor(ashGrey, 5); });
  createPicture(panel, "ui/loseShrug", {.at = {-640, 0}, .tint = white.withAlpha(160)});
  createPicture(panel, "ui/loseHead", {.at = {640, 0}, .tint = white.withAlpha(160)});
  createFootBand(panel);
}

/// Answers the one that takes the focus.
ActorId createButtons(ActorId panel, bool isFinal) {
  const auto backToSeason = [panel](const PointerEvent& click) {
    liftPanelAway(panel);
    navigator().backToSeason(click.isKeyboard);
  };
  if (!isFinal) return createContinueButton(panel, footButtonY, backToSeason);

  const ButtonActors review = createTextButton(
      panel, tr("Review competition", "inspect standings and stats"), backToSeason,
      {.at = {-buttonDistance, footButtonY}, .align = Align::right, .padding = buttonPadding});
  const ButtonActors exit = createExitButton(
      panel, {.at = {buttonDistance, footButtonY}, .align = Align::left, .padding = buttonPadding});
  linkLeftToRight({review.id, exit.id});
  return exit.id;
}

}  // namespace

void showDefeatScreenDelayed(bool isFinal, bool isKeyboard) {
  MODDABLE(showDefeatScreenDelayed, isFinal, isKeyboard);
  engine().periodOverMusic.clear();
  rkExecuteCode([=] { createDefeatScreen(isFinal, isKeyboard); });
}

void createDefeatScreen(bool isFinal, bool isKeyboard) {
  MODDABLE(createDefeatScreen, isFinal, isKeyboard);
  playMusic(musicCues::defeat);
  const ActorId root = screenRoot(ScreenId::season);
  const ActorId panel = createModalLayer(root, "defeat panel");
  createScenery(panel);
  createHeadline(panel, tr("YOUR SEASON IS OVER", "defeat"), -120);
  if (const Nullable<Matchup> game = season().currentMatch) createScoreLineOfGame(panel, *game);
  takeInput(createButtons(panel, isFinal), keyboardNavigation, isKeyboard);
  raiseScreen(root);
}

}  // namespace marrowick
