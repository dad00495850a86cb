// The actors of the indicators around the table: clocks, scoreboards, piles, crowd and banners.

#pragma once

#include "widgets/pile_icon.h"

namespace marrowick {

struct ClockActors {
  ActorId frame;        ///< Takes the pointer and the focus.
  ActorId shotClockID;  ///< The same for the shot clock; none on a level without one.
};

struct Scoreboard {
  ActorId teamNamePanelID;
};

struct Hud {
  ClockActors gameClock;
  Scoreboard player;
  Scoreboard enemy;

  ActorId staminaID;  ///< The heart.

  PileIcon iconDrawPilePlayer;
  PileIcon iconDiscardPilePlayer;
  PileIcon iconRemovePilePlayer;
  PileIcon iconDrawPileEnemy;
  PileIcon iconDiscardPileEnemy;
  PileIcon iconRemovePileEnemy;

  ActorId bonusCardDark;
  ActorId bonusCardLit;
  ActorId bonusStaminaDark;
  ActorId bonusStaminaLit;
};

void describe(Fields<Hud>& fields);

}  // namespace marrowick
