// The actors of the indicators around the table: clocks, scoreboards, piles, crowd and banners.
//
// The match is always ahead of what is shown. An indicator therefore changes by a queued step that
// carries the values of the moment when it was queued.

#pragma once

#include <array>
#include <string>
#include <vector>

#include "match/hud/tutorial.h"
#include "widgets/pile_icon.h"

namespace marrowick {

/// One place of the shot clock: a picture for each figure, of which at most one is shown.
struct DigitActors {
  ActorId empty;
  std::array<ActorId, 10> figures;
};

struct ClockActors {
  ActorId actor;

  // The dial is a disc under three half discs.
  ActorId back;
  ActorId green1;
  ActorId green2;
  ActorId gray;

  ActorId frame;  ///< Takes the pointer and the focus.
  ActorId period;
  ActorId timeID;
  ActorId countID;  ///< The plays left in the period.

  // None of these on a level without a shot clock.
  ActorId shotClockHolder;
  ActorId shotClockID;  ///< Takes the pointer and the focus.
  DigitActors shotClockDigits10;
  DigitActors shotClockDigits01;
};

struct Scoreboard {
  ActorId actorID;
  ActorId teamNamePanelID;  ///< Takes the pointer and the focus.
  ActorId scoreID;
  ActorId foulsID;
  ActorId drawCountID;
  ActorId energyID;
  ActorId handID;
};

struct HandFullNotice {
  ActorId id;
  Size size;
};

struct TurnNotice {
  ActorId holder;
  ActorId box;
  ActorId labelPlayer;
  ActorId labelEnemy;
  // Each side has its own time, so that a banner cannot overwrite one that is still queued.
  ActorId infoPlayer;
  ActorId infoEnemy;
};

struct PeriodNote {
  ActorId holder;
  ActorId box;
  ActorId icon;
  std::vector<ActorId> labels;  ///< In the order of `PeriodEnd`, from the first quarter's.
};

struct CrunchTime {
  ActorId panel;
  ActorId box;
  ActorId label;
  std::string lastQuarter;  ///< The period in which it last slid in.
};

struct Hud {
  ClockActors gameClock;
  Scoreboard player;
  Scoreboard enemy;
  HandFullNotice handFull;

  ActorId staminaIconLayer;
  ActorId staminaID;  ///< The heart.
  ActorId staminaTextID;

  PileIcon iconDrawPilePlayer;
  PileIcon iconDiscardPilePlayer;
  PileIcon iconRemovePilePlayer;
  PileIcon iconDrawPileEnemy;
  PileIcon iconDiscardPileEnemy;
  PileIcon iconRemovePileEnemy;

  ActorId noiseLabel;
  std::vector<ActorId> noiseNode;
  int previousNoise = 0;  ///< What the meter shows once all that is queued has played.
  ActorId bonusCardDark;
  ActorId bonusCardLit;
  ActorId bonusStaminaDark;
  ActorId bonusStaminaLit;

  TurnNotice turnNotice;
  std::string lastBuzzerPeriod;
  PeriodNote periodNote;
  CrunchTime crunchtime;

  Tutorial tutorial;
};

/// The match screen's.
Hud& matchHud();

/// For an indicator that only explains itself. It takes taps too where inspection mode needs them.
void hookIndicator(ActorId actor, EventHandler onMouseIn, EventHandler onMouseOut);

/// Queues a jump of the current actor to this scale, and its way back.
void queuePulse(double scale, double seconds);

void describe(Fields<ClockActors>& fields);
void describe(Fields<Scoreboard>& fields);
void describe(Fields<HandFullNotice>& fields);
void describe(Fields<TurnNotice>& fields);
void describe(Fields<PeriodNote>& fields);
void describe(Fields<CrunchTime>& fields);
void describe(Fields<Hud>& fields);

}  // namespace marrowick
