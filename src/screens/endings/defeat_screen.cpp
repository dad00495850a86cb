/*
 * Builds the panel that ends a season for a beaten human team. The delayed entry silences the
 * break music and queues the building, and `createDefeatScreen` then stacks scenery, headline,
 * score and buttons on a modal layer over the season screen. The kind of defeat affects only the
 * buttons: one to continue, or a choice between the review and the main menu.
 */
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
  // The backdrop starts green and turns grey while the panel is already in use.
  actorTransition(background, [] { rkColor(ashGrey, 5); });
  createPicture(panel, "ui/loseShrug", {.at = {-640, 0}, .tint = white.withAlpha(160)});
  createPicture(panel, "ui/loseHead", {.at = {640, 0}, .tint = white.withAlpha(160)});
  createFootBand(panel);
}

/// Answers the one that takes the focus.
ActorId createButtons(ActorId panel, Defeat defeat) {
  // The panel is captured by value, because the handler runs after this function has returned.
  const auto backToSeason = [panel](const PointerEvent& click) {
    liftPanelAway(panel);
    navigator().backToSeason(click.isKeyboard);
  };
  if (defeat == Defeat::othersPlayOn) return createContinueButton(panel, footButtonY, backToSeason);

  // The two buttons are aligned away from the centre, at -20 and 20, so they stay apart however
  // long the translated texts are.
  const ButtonActors review = createTextButton(
      panel, tr("Review competition", "inspect standings and stats"), backToSeason,
      {.at = {-buttonDistance, footButtonY}, .align = Align::right, .padding = buttonPadding});
  const ButtonActors exit = createExitButton(
      panel, {.at = {buttonDistance, footButtonY}, .align = Align::left, .padding = buttonPadding});
  linkLeftToRight({review.id, exit.id});
  return exit.id;
}

}  // namespace

void showDefeatScreenDelayed(Defeat defeat, bool isKeyboard) {
  MODDABLE(showDefeatScreenDelayed, defeat, isKeyboard);
  // The cue is cleared at once rather than in the queued code, so it cannot start while the
  // animations play out.
  engine().periodOverMusic.clear();
  rkExecuteCode([=] { createDefeatScreen(defeat, isKeyboard); });
}

void createDefeatScreen(Defeat defeat, bool isKeyboard) {
  MODDABLE(createDefeatScreen, defeat, isKeyboard);
  playMusic(musicCues::defeat);
  const ActorId root = screenRoot(ScreenId::season);
  const ActorId panel = createModalLayer(root, "defeat panel");
  createScenery(panel);
  createHeadline(panel, tr("YOUR SEASON IS OVER", "defeat"), -120);
  // There may be no current match, and the panel then goes without a score line.
  if (const Nullable<Matchup> game = season().currentMatch) createScoreLineOfGame(panel, *game);
  takeInput(createButtons(panel, defeat), keyboardNavigation, isKeyboard);
  // Comes last, when the panel is complete and has the focus.
  raiseScreen(root);
}

void describe(Enumerators<Defeat>& defeats) {
  defeats.asFlag();
  defeats.add("othersPlayOn", Defeat::othersPlayOn);
  defeats.add("final", Defeat::final);
}

}  // namespace marrowick
