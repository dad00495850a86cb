/*
 * Shows the stamina of the side to play as a number on a heart, and flies a small heart from a
 * card to it when stamina is gained. createStaminaIcon has to run first: it stores the heart in
 * matchHud(), and createHeartsAnimation does nothing while that actor is missing. The flight ends
 * where the icon's holder stands, and the new number is queued through setStaminaTextDelayed.
 */
#include "match/hud/stamina.h"

#include "core/scripting/moddable.h"
#include "engine/scene/actors.h"
#include "engine/scene/transitions.h"
#include "match/hud/scoreboard.h"
#include "match/match_screen.h"
#include "rules/cards/hints.h"
#include "widgets/glow.h"
#include "widgets/label.h"
#include "widgets/picture.h"
#include "widgets/tooltip.h"

namespace marrowick {
namespace {

// Three legs of 0.2 seconds, 0.6 in all: up from the card while growing to 1.2, back to full size,
// then across to the icon. The calls after transitionVisible name no actor and go on with the
// heart.
void queueHeartFlight(ActorId heart, Point card) {
  constexpr double legSeconds = 0.2;
  const Sequence flight;
  transitionVisible(heart, true);
  rkShift(toTop);
  {
    // Closed by the end of the block, so that the shrink waits for the rise instead of joining it.
    const Parallel rise;
    rkMoveTo(card + Point{0, -160}, {legSeconds, Interpolation::sinIn});
    rkScaleTo(1.2, {legSeconds, Interpolation::sinIn});
  }
  rkScaleTo(1, legSeconds);
  rkMoveTo(staminaIconPlace, legSeconds);
  rkTransitionVisible(false);
}

}  // namespace

ActorId createStaminaIcon(const Game& game, ActorId parent) {
  MODDABLE(createStaminaIcon, game, parent);
  Hud& hud = matchHud();
  const ActorId holder = createLayer(parent, "stamina holder", staminaIconPlace);
  createGlow(holder,
             {.image = "ui/heart-white", .scale = {1.05, 1.08}, .alpha = 160, .inspectable = true});
  hud.staminaID = createPicture(holder, "ui/heart", {.name = "stamina icon"});
  // A child of the heart and not of the holder, so that the number scales with the picture.
  hud.staminaTextID = createLayer(hud.staminaID, "stamina label");
  setStaminaTextIcon(hud.staminaTextID, game.player->energyCurrent);
  hookIndicator(hud.staminaID, onMouseInStaminaIcon, onMouseOutButtonScale);
  return holder;
}

void setStaminaTextIcon(ActorId label, int value) {
  MODDABLE(setStaminaTextIcon, label, value);
  setLabel(label, std::to_string(value),
           {.font = fonts::stamina,
            .at = {0, -4},
            .align = Align::centre,
            .anchor = VerticalAlign::middle,
            .maxWidth = 130});
}

void createHeartsAnimation(int amount, int stamina, ActorId cardActor, bool onMain) {
  MODDABLE(createHeartsAnimation, amount, stamina, cardActor, onMain);
  if (!rkActorExists(matchHud().staminaID)) return;
  const Point card = rkGetPosition(cardActor);
  const ActorId heart =
      createPicture(matchScreen().staminaAnimationLayer, "ui/bonus-stamina-big",
                    {.at = card + Point{0, -70}, .scale = 0.3, .visible = false, .name = "hrt"});
  createLabel(heart, std::to_string(amount),
              {.font = fonts::smallNum,
               .align = Align::centre,
               .anchor = VerticalAlign::middle,
               .name = "hrtnum"});

  if (onMain) {
    // Flight, removal and number follow each other here. The number is the one passed in, so
    // several gains queued in a row each show their own total.
    queueHeartFlight(heart, card);
    transitionRemoveActor(heart);
    setStaminaTextDelayed(currentGame(), *currentGame().player, stamina);
    return;
  }
  actorTransition(heart, [=] {
    queueHeartFlight(heart, card);
    // Run as code within the heart's own transition, so that the removal comes after the flight.
    rkExecuteCode([heart] { transitionRemoveActor(heart); });
  });
  // Not tied to the flight. It reads the stamina when it runs, so `stamina` has no part on this
  // path.
  rkExecuteCode([] { setStaminaTextDelayed(currentGame(), *currentGame().player); });
}

void onMouseInStaminaIcon(const PointerEvent& event) {
  MODDABLE(onMouseInStaminaIcon, event);
  onMouseInButtonScale(event);
  const Hint& hint = findHint("stamina");
  showTooltip({-710, 320}, hint.title, hint.text);
}

}  // namespace marrowick
