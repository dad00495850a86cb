/*
 * Turns the events of a match into what is seen and heard, mostly by handing them to the table,
 * the HUD or the navigator. Some changes happen at once and others are queued on the timeline, so
 * the game can be well ahead of the picture; queued code therefore carries copies of what it needs
 * or looks it up when it runs. The clock is the one thing gathered here: clockRan collects seconds
 * during a play, and playFinishing animates them.
 */
#include "match/match_presenter.h"

#include "core/scripting/moddable.h"
#include "core/text.h"
#include "engine/audio.h"
#include "engine/input/pointer.h"
#include "engine/scene/actors.h"
#include "engine/scene/shake.h"
#include "engine/scene/transitions.h"
#include "match/controls/auto_play.h"
#include "match/controls/pacing.h"
#include "match/controls/turn_controls.h"
#include "match/hud/banners.h"
#include "match/hud/crowd.h"
#include "match/hud/game_clock.h"
#include "match/hud/piles.h"
#include "match/hud/scoreboard.h"
#include "match/hud/shot_clock.h"
#include "match/hud/stamina.h"
#include "match/match_screen.h"
#include "match/table/ball.h"
#include "match/table/card_layout.h"
#include "match/table/card_motion.h"
#include "match/table/selection.h"
#include "season/progress/achievements.h"
#include "widgets/cards/card_labels.h"
#include "widgets/navigator.h"

namespace marrowick {
namespace {

// Compares addresses, so `side` has to be the game's own participant and not a copy.
bool isPlayer(const Participant& side) {
  return &side == currentGame().player.get();
}

// `change` may run after the caller has returned, so it must not hold references to the caller's
// locals.
void show(Showing showing, const CodeStep& change) {
  if (showing == Showing::queued) {
    rkExecuteCode(change);
  } else {
    change();
  }
}

/// `path` is a global's name, or one such as "Engine.blockAssistSFX".
bool isGlobalSet(std::string_view path) {
  // Goes down one table per name: first "Engine" among the globals, then "blockAssistSFX" in what
  // that gives. A missing name, or a value that is no table where one is needed, turns to nil and
  // stays nil for the rest of the path.
  Value found = gameGlobals();
  for (const std::string& name : splitString(path, ".")) {
    const auto* table = found.getIf<TablePtr>();
    found = table ? (*table)->get(name) : Value();
  }
  // Only nil and false count as unset, so a global that holds 0 is set.
  return !found.isNil() && found != Value(false);
}

}  // namespace

// Piles.

void MatchPresenter::pileChanged(const Pile& pile, std::string_view context) {
  updateVisiblePileNumber(currentGame(), pile, context);
}

void MatchPresenter::cardStacked(Card& card) {
  matchScreen().stackSfx.insert(card.actorID);
}

void MatchPresenter::cardLeftTable(Card& card, const Pile& destination) {
  animateExit(card, destination);
}

void MatchPresenter::cardsDrawing(const std::function<void()>& draw) {
  // Open while `draw` runs, so that the cards it queues come one after another.
  const Sequence draws;
  draw();
}

void MatchPresenter::drawPileRefilling(Participant& side) {
  animateRefill(side);
}

void MatchPresenter::cardDrawn(Card& card, const Pile& source) {
  addDrawnCard(card, source);
}

void MatchPresenter::cardCreated(Card& card, bool staysOnTable) {
  addCreatedCard(card, staysOnTable);
}

void MatchPresenter::cardRaised(Card& card) {
  queueRaise(card.actorID);
}

void MatchPresenter::cardsLaidOut(CardLayout layout) {
  layOutTable(currentGame(), layout);
}

// Cards.

void MatchPresenter::cardsActivated(const Pile& row, double waitSeconds) {
  animateActivation(row, waitSeconds);
}

void MatchPresenter::costChanged(Card& card) {
  setVisibleCardCost(card, true);
}

void MatchPresenter::descriptionChanged(Card& card, Showing showing) {
  // Holds the card by shared pointer under its actor's id, so setCardDescriptionDelayed can still
  // find it when the queued code runs. The entry has to be made before that code is queued or run.
  matchScreen().cardTracker[card.actorID] = card.shared_from_this();
  show(showing, [id = card.actorID] { setCardDescriptionDelayed(id); });
}

// Jumps to the larger size with no time of its own; bumpEnded takes 0.2 seconds to bring it back.
// The two belong together, or the card stays enlarged.
void MatchPresenter::bumpBegan(Card& card) {
  constexpr double bumped = 1.1;
  rkSetActor(card.actorID);
  rkScaleTo(bumped, atOnce);
}

void MatchPresenter::bumpEnded(Card& card) {
  constexpr double seconds = 0.2;
  rkSetActor(card.actorID);
  rkScaleTo(1, seconds);
}

// A play.

void MatchPresenter::cardChosen() {
  deselectCard();
}

void MatchPresenter::playAnnounced(Card& card) {
  // Stays set until playEnded reports this play as stacked.
  matchScreen().currentCardPlayedID = card.actorID;
}

void MatchPresenter::playRefused(Card& card) {
  indicateUnplayableCard(card, currentGame());
}

void MatchPresenter::playBegan(Participant& side, Card& card) {
  animatePlay(card, isPlayer(side));
}

void MatchPresenter::cardsMustBePicked(const std::shared_ptr<CardPick>& pick) {
  navigator().pickCards(pick);
}

void MatchPresenter::clockRan(int firstSecond, int lastSecond) {
  // A clock that runs more than once in a play counts through all of its seconds at once.
  if (clockCount_) firstSecond = std::min(firstSecond, clockCount_->firstSecond);
  // Nothing is animated yet. Runs of 100 to 112 and 112 to 124 leave a single count of 100 to 124
  // for playFinishing.
  clockCount_ = ClockCount{firstSecond, lastSecond};
}

void MatchPresenter::playFinishing(const std::function<void()>& finish) {
  // Taking the count also empties it, so that the next play doesn't start from this one's seconds.
  if (const std::optional<ClockCount> count = std::exchange(clockCount_, std::nullopt)) {
    // The play's end is one sequence that runs alongside the count.
    const Parallel besideClock;
    animateClock(count->firstSecond, count->lastSecond);
    // Without this inner sequence the steps queued by `finish` would join the parallel group one
    // by one and all start with the clock.
    const Sequence end;
    finish();
  } else {
    finish();
  }
  setNoise(currentGame());
}

void MatchPresenter::playEnded(Card& card, bool isStacked) {
  // A card that isn't stacked keeps its place in the order and remains the current card played.
  if (!isStacked) return;
  rkSetActor(card.actorID);
  rkShift(toBottom);
  matchScreen().currentCardPlayedID = noActor;
}

void MatchPresenter::handPlaceVacated(Participant& side, Index place, bool isKeyboard) {
  if (isKeyboard) {
    focusActorCard(currentGame(), side, place, true);
  } else {
    // A pointer at rest sends no event when the cards move beneath it, so one is triggered when
    // the timeline gets here.
    rkExecuteCode(rnTriggerMouseMove);
  }
}

void MatchPresenter::timeRunningOut() {
  showTimeRunningOut(currentGame());
}

// The ball.

void MatchPresenter::shotTaken(Card& shot) {
  createShotBall(shot);
}

void MatchPresenter::shotAssisted(Card& pass, Card& shot) {
  // Without a ball in the current action there is nothing to pass, and the assist goes unseen.
  if (currentGame().action.ballID) animateAssist(pass, shot);
}

void MatchPresenter::shotBlocked(Card& block, Card& shot) {
  animateBlock(block, shot);
}

void MatchPresenter::shotFouled(Card& foul, Card& shot) {
  animateFoul(foul, shot);
}

void MatchPresenter::shotScored(Card& shot, Participant& side) {
  animateShotScored(shot, isPlayer(side), currentGame().action.ballID);
}

void MatchPresenter::cameraShaken(CameraShake shake) {
  rkExecuteCode(shake == CameraShake::small ? shakeSmall : shakeUpDown);
}

// The scoreboards and the shot clock.

void MatchPresenter::scoreChanged(Participant& side) {
  setScoreDelayed(side);
}

void MatchPresenter::foulsChanged(Participant& side) {
  setFoulsTextDelayed(side);
}

void MatchPresenter::drawCountChanged(Participant& side) {
  setDrawCardTextDelayed(currentGame(), side);
}

void MatchPresenter::handSizeChanged(Participant& side) {
  updateHandSize(currentGame(), side);
}

void MatchPresenter::staminaChanged(Participant& side) {
  setStaminaTextDelayed(currentGame(), side);
}

void MatchPresenter::staminaGained(Card& card, int amount, GainMoment moment) {
  const Game& game = currentGame();
  // With auto play on, or with no actor for the hearts to start from, only the number changes. The
  // gain is shown for the side to play, whoever owns the card.
  if (isAutoPlayActive() || !rkActorExists(card.actorID)) return staminaChanged(*game.player);
  // At a round's start the hearts join its sequence, so that each gain counts up in turn.
  const bool onMain = moment == GainMoment::roundStart;
  // The stamina is copied now, before later gains change it. If two gains of 1 on top of 3 are
  // reported one by one, the hearts bring the number to 4 and then to 5.
  show(onMain ? Showing::atOnce : Showing::queued,
       [amount, stamina = game.player->energyCurrent, from = card.actorID, onMain] {
         createHeartsAnimation(amount, stamina, from, onMain);
       });
}

void MatchPresenter::shotClockChanged(int plays, int secondsLeftInPeriod, Showing showing) {
  // Both numbers are copied, so a queued change shows the clock as it was when reported.
  show(showing, [=] { updateShotClockGraphics(plays, secondsLeftInPeriod); });
}

// Turns and periods.

void MatchPresenter::turnAnnounced(Participant& side) {
  showTurnNotification(isPlayer(side));
}

void MatchPresenter::sideToPlayChanged() {
  setEndTurnButtonPosition();
}

void MatchPresenter::roundChangeBegan() {
  showPileNumbers(currentGame(), false);
}

void MatchPresenter::roundChangeEnded() {
  showPileNumbers(currentGame(), true);
}

void MatchPresenter::handOffered(Participant& side, Index place, bool isKeyboard) {
  focusActorCard(currentGame(), side, place, isKeyboard);
}

void MatchPresenter::autoPlayEndedPeriod(bool gameIsOver) {
  updateAnimationSpeed(gameOverIf(gameIsOver), SpeedReset::none);
}

void MatchPresenter::periodEnded(bool gameIsOver, bool isKeyboard) {
  showEndOfQuarter();
  queueAutoPlayIdle();
  navigator().periodEnded(gameIsOver, isKeyboard);
}

void MatchPresenter::actionEnded(ActionKind action, GameOver gameOver) {
  lockInputs(action, gameOver);
}

// Sounds and achievements.

void MatchPresenter::soundCued(CueTrack track, std::string_view file,
                               std::string_view blockVariable) {
  // Set when the sound is cued, not when it plays, and also when the guard then keeps it silent.
  // hasPlayedSound answers from this flag until forgetSounds clears it.
  engine().hasPlayedSoundThisTurn = true;
  // The names are copied into strings because the views may no longer be valid when the code runs.
  rkExecuteCode([track = track == CueTrack::crowd ? AudioTrack::crowd : AudioTrack::effects,
                 file = std::string(file), guard = std::string(blockVariable)] {
    // The guard is read at the moment of playing, so a script can still silence a sound that is
    // already queued. An empty guard blocks nothing.
    if (guard.empty() || !isGlobalSet(guard)) rkPlaySample(track, file);
  });
}

void MatchPresenter::forgetSounds() {
  engine().hasPlayedSoundThisTurn = false;
}

bool MatchPresenter::hasPlayedSound() const {
  return engine().hasPlayedSoundThisTurn;
}

void MatchPresenter::achieved(std::string_view key) {
  achieve(key);
}

void setCardDescriptionDelayed(ActorId id) {
  MODDABLE(setCardDescriptionDelayed, id);
  const auto& tracked = matchScreen().cardTracker;
  // Takes an id and not a card, so an id that isn't tracked is passed over. The description comes
  // from the card as it is now, not as it was when the change was queued.
  if (const auto card = tracked.find(id); card != tracked.end()) {
    setVisibleCardDescription(*card->second);
  }
}

}  // namespace marrowick
