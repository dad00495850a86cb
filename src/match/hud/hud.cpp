/*
 * Holds what the indicators share: the way to the HUD state inside the match screen, two helpers
 * for input and motion, and the field lists through which scripts reach that state. The
 * indicators' own code creates the actors and stores their ids by way of `matchHud()`. The strings
 * in the field lists are the names that scripts use, so a string has to stay as it is even when
 * its member is renamed.
 */
#include "match/hud/hud.h"

#include "core/lists.h"
#include "core/scripting/fields.h"
#include "engine/scene/transitions.h"
#include "match/match_screen.h"

namespace marrowick {
namespace {

/// Scripts see a digit as a map from each figure, and "empty", to its picture.
Value digitMap(const DigitActors& digit) {
  // A new table is built on each call, so a script that writes into it does not change the digit's
  // actors. The figures have the numbers 0 to 9 as keys, not text.
  const auto map = std::make_shared<PlainTable>();
  map->set("empty", toValue(digit.empty));
  for (int figure = 0; figure < length(digit.figures); ++figure) {
    map->set(figure, toValue(digit.figures[figure]));
  }
  return map;
}

}  // namespace

// The reference leads into the screen's own state: a change made through it is seen by the other
// indicators, and it is good for as long as that screen exists.
Hud& matchHud() {
  return matchScreen().hud;
}

void hookIndicator(ActorId actor, EventHandler onMouseIn, EventHandler onMouseOut) {
  // False is also what `onClickLeftPileIcon` answers once it has dealt with a click. Without the
  // info button the actor gets an empty click handler instead.
  const auto silentTap = [] { return false; };
  hookHandlers(actor, {.onClickLeft = matchScreen().infoButton ? silentTap : EventHandler(),
                       .onMouseIn = std::move(onMouseIn),
                       .onMouseOut = std::move(onMouseOut)});
}

// Neither step names an actor, so the caller has to select one first, as `setStaminaTextDelayed`
// does with the heart. The sequence keeps the jump ahead of the way back even if the caller has a
// parallel group open. The actor ends at scale 1, whatever its scale was before.
void queuePulse(double scale, double seconds) {
  const Sequence pulse;
  rkScaleTo(scale, atOnce);
  rkScaleTo(1, seconds);
}

void describe(Fields<ClockActors>& fields) {
  fields.add("actor", &ClockActors::actor);
  fields.add("back", &ClockActors::back);
  fields.add("green1", &ClockActors::green1);
  fields.add("green2", &ClockActors::green2);
  fields.add("gray", &ClockActors::gray);
  fields.add("frame", &ClockActors::frame);
  fields.add("period", &ClockActors::period);
  fields.add("timeID", &ClockActors::timeID);
  fields.add("countID", &ClockActors::countID);
  fields.add("shotClockHolder", &ClockActors::shotClockHolder);
  fields.add("shotClockID", &ClockActors::shotClockID);
  // A place of the shot clock is a set of pictures and not one actor, so it is turned into a map
  // when a script reads it.
  fields.addComputed("shotClockDigits10",
                     [](const ClockActors& clock) { return digitMap(clock.shotClockDigits10); });
  fields.addComputed("shotClockDigits01",
                     [](const ClockActors& clock) { return digitMap(clock.shotClockDigits01); });
}

void describe(Fields<Scoreboard>& fields) {
  fields.add("actorID", &Scoreboard::actorID);
  fields.add("teamNamePanelID", &Scoreboard::teamNamePanelID);
  fields.add("scoreID", &Scoreboard::scoreID);
  fields.add("foulsID", &Scoreboard::foulsID);
  fields.add("drawCountID", &Scoreboard::drawCountID);
  fields.add("energyID", &Scoreboard::energyID);
  fields.add("handID", &Scoreboard::handID);
}

void describe(Fields<HandFullNotice>& fields) {
  fields.add("id", &HandFullNotice::id);
  // No name is given here: the fields of the size stand beside `id` and not under a field of their
  // own.
  fields.addFieldsOf(&HandFullNotice::size);
}

void describe(Fields<TurnNotice>& fields) {
  fields.add("holder", &TurnNotice::holder);
  fields.add("box", &TurnNotice::box);
  fields.add("labelPlayer", &TurnNotice::labelPlayer);
  fields.add("labelEnemy", &TurnNotice::labelEnemy);
  fields.add("infoPlayer", &TurnNotice::infoPlayer);
  fields.add("infoEnemy", &TurnNotice::infoEnemy);
}

void describe(Fields<PeriodNote>& fields) {
  fields.add("holder", &PeriodNote::holder);
  fields.add("box", &PeriodNote::box);
  fields.add("icon", &PeriodNote::icon);
  fields.add("labels", &PeriodNote::labels);
}

void describe(Fields<CrunchTime>& fields) {
  fields.add("panel", &CrunchTime::panel);
  fields.add("box", &CrunchTime::box);
  fields.add("label", &CrunchTime::label);
  fields.add("lastQuarter", &CrunchTime::lastQuarter);
}

void describe(Fields<Hud>& fields) {
  fields.add("gameClock", &Hud::gameClock);
  fields.add("player", &Hud::player);
  fields.add("enemy", &Hud::enemy);
  fields.add("handFull", &Hud::handFull);
  fields.add("staminaIconLayer", &Hud::staminaIconLayer);
  fields.add("staminaID", &Hud::staminaID);
  fields.add("staminaTextID", &Hud::staminaTextID);
  fields.add("iconDrawPilePlayer", &Hud::iconDrawPilePlayer);
  fields.add("iconDiscardPilePlayer", &Hud::iconDiscardPilePlayer);
  fields.add("iconRemovePilePlayer", &Hud::iconRemovePilePlayer);
  fields.add("iconDrawPileEnemy", &Hud::iconDrawPileEnemy);
  fields.add("iconDiscardPileEnemy", &Hud::iconDiscardPileEnemy);
  fields.add("iconRemovePileEnemy", &Hud::iconRemovePileEnemy);
  fields.add("noiseLabel", &Hud::noiseLabel);
  fields.add("noiseNode", &Hud::noiseNode);
  fields.add("previousNoise", &Hud::previousNoise);
  fields.add("bonusCardDark", &Hud::bonusCardDark);
  fields.add("bonusCardLit", &Hud::bonusCardLit);
  fields.add("bonusStaminaDark", &Hud::bonusStaminaDark);
  fields.add("bonusStaminaLit", &Hud::bonusStaminaLit);
  fields.add("turnNotice", &Hud::turnNotice);
  fields.add("lastBuzzerPeriod", &Hud::lastBuzzerPeriod);
  fields.add("periodNote", &Hud::periodNote);
  fields.add("crunchtime", &Hud::crunchtime);
}

}  // namespace marrowick
