// What the match screen remembers about the match that it shows: its actors, and the little state
// that only matters to the eye. Every match starts it afresh.

#pragma once

#include <map>
#include <optional>
#include <set>

#include "engine/screens.h"
#include "match/hud/hud.h"
#include "match/table/card_places.h"
#include "rules/cards/pile.h"
#include "widgets/button.h"

namespace marrowick {

struct EndTurnButton : ButtonActors {
  ActorId shortcut;  ///< The holder of its key icons.
};

struct AutoPlayButton : ButtonActors {
  /// Absent while auto play is idle, false while it runs, and true once it has been asked to stop.
  std::optional<bool> stop;
};

struct MatchScreen : ScreenView {
  ActorId cardLayer;
  ActorId staminaAnimationLayer;
  ActorId selSilh;  ///< The large figure of the selected card, behind the cards.
  ActorId settingsButton;
  EndTurnButton endTurnButton;
  AutoPlayButton autoPlayButton;
  Hud hud;

  // Cards are known here by their `actorID`.
  ActorId selectedCard;
  ActorId currentCardPlayedID;
  std::set<ActorId> stackSfx;  ///< Those that still owe the sound of being put on a stack.
  /// Those whose text a queued step will redraw, wherever they have gone by then.
  std::map<ActorId, CardPtr> cardTracker;
  std::map<ActorId, CardPlace>
      lastPlaces;  ///< Of those that nothing but the layout has moved since.
};

MatchScreen& matchScreen();

/// The first game of the first competition at the first level, in which the screen gives more help.
bool isBeginnersMatch();

void describe(Fields<EndTurnButton>& fields);
void describe(Fields<AutoPlayButton>& fields);
void describe(Fields<MatchScreen>& fields);

}  // namespace marrowick
