/*
 * Gives the rest of the program the match screen's state, and lists by name the fields of it that
 * scripts can reach. Each `describe` takes in the fields of its base type first and then adds its
 * own.
 */
#include "match/match_screen.h"

#include "core/scripting/fields.h"
#include "engine/engine.h"
#include "rules/match/game.h"

namespace marrowick {

MatchScreen& matchScreen() {
  return engine().screens.view<MatchScreen>(ScreenId::match);
}

bool isBeginnersMatch() {
  // Competition, level and fixture must all fit: the second fixture of level 1 already gives
  // false.
  const MatchSetup& setup = currentGame().setup;
  return setup.competitionIndex == MatchSetup::tournament && setup.levelIndex == 1 &&
         setup.currentFixture == 1;
}

void describe(Fields<EndTurnButton>& fields) {
  fields.inherit<ButtonActors>();
  fields.add("shortcut", &EndTurnButton::shortcut);
}

void describe(Fields<AutoPlayButton>& fields) {
  fields.inherit<ButtonActors>();
  fields.add("stop", &AutoPlayButton::stop);
}

void describe(Fields<MatchScreen>& fields) {
  fields.inherit<ScreenView>();
  fields.add("cardLayer", &MatchScreen::cardLayer);
  fields.add("staminaAnimationLayer", &MatchScreen::staminaAnimationLayer);
  fields.add("selSilh", &MatchScreen::selSilh);
  fields.add("settingsButton", &MatchScreen::settingsButton);
  fields.add("endTurnButton", &MatchScreen::endTurnButton);
  fields.add("autoPlayButton", &MatchScreen::autoPlayButton);
  // The indicators' fields go straight onto the screen, with no `hud` in between, so
  // `showActorsToScripts` can ask the screen itself for "gameClock".
  fields.addFieldsOf(&MatchScreen::hud);
  fields.add("selectedCard", &MatchScreen::selectedCard);
  fields.add("currentCardPlayedID", &MatchScreen::currentCardPlayedID);
  fields.add("stackSfx", &MatchScreen::stackSfx);
  fields.add("cardTracker", &MatchScreen::cardTracker);
}

}  // namespace marrowick
