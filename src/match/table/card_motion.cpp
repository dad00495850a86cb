/*
 * Queues the journeys of cards: out of a pile, to the centre, into a row and away to a pile or to
 * pieces. Most steps act on the current actor, which `rkSetActor`, `pickUp` or `queueMove`
 * chooses, so the steps after one of these depend on it. The group objects shape the timing: what
 * is queued while one lives runs together or in turn, and it closes at the end of its scope. Moves
 * that take a card from its laid-out place go through `pickUp`, so the next layout sends it back.
 */
#include "match/table/card_motion.h"

#include "core/lists.h"
#include "core/scripting/moddable.h"
#include "engine/input/links.h"
#include "engine/scene/actors.h"
#include "engine/scene/transitions.h"
#include "match/hud/piles.h"
#include "match/match_screen.h"
#include "rules/match/sounds.h"
#include "widgets/cards/card_actor.h"
#include "widgets/sounds.h"

namespace marrowick {
namespace {

constexpr double flightSeconds = 0.2;
constexpr double scaleOnPile = 0.25;

/// The centre of the table for a pile that has no icon.
Point placeOf(const Pile& pile) {
  return rkGetPosition(getPileUI(currentGame(), pile).id);
}

/// Makes the card current, and lets the next layout know that it has left its place.
void pickUp(const Card& card) {
  matchScreen().lastPlaces.erase(card.actorID);
  rkSetActor(card.actorID);
}

// Place, scale and visibility are set directly, so the card is ready before the first queued step
// reaches it.
ActorId addHiddenCard(Card& card, Point at, bool allowEvents) {
  const ActorId actor = createCardActor(matchScreen().cardLayer, card, allowEvents);
  rkSetPosition(actor, at);
  rkSetScale(actor, scaleOnPile);
  rkSetVisible(actor, false);
  return actor;
}

void tearUp(ActorId card) {
  constexpr Point place{0, -30};
  constexpr double lastLookSeconds = 0.4;
  queueMove(card, {.position = place}, flightSeconds);
  // These steps need no id, because `queueMove` has left the card current. They come after its
  // group, when the card has arrived.
  rkShift(toTop);
  rkWait(lastLookSeconds);
  rkTransitionVisible(false);
  tearCard(card, cardCorner(place));
}

void shakeHeart() {
  // Places, not distances: left to -20, right to 40 and back to 0, in 0.15 seconds. The last must
  // be 0, or the heart would stay off its spot.
  constexpr double swings[] = {-20, 40, 0};
  constexpr double swingSeconds = 0.05;
  rkSetActor(matchScreen().hud.staminaID);
  const Sequence shake;
  for (const double x : swings) rkMoveTo({x, 0}, swingSeconds);
}

/// One card of a refill, which spins and swells on its way.
void tumble(ActorId card, Point to) {
  constexpr double spinDegrees = 540;
  rkSetActor(card);
  rkTransitionVisible(true);
  rkShift(toTop);
  const Parallel together;
  rkMoveTo(to, flightSeconds);
  rkRotateTo(spinDegrees, flightSeconds);
  // Splits the flight in two: 0.1 seconds from a scale of 0.25 to 0.5, and 0.1 back. The card
  // turns one and a half times meanwhile.
  const Sequence swell;
  rkScaleTo(2 * scaleOnPile, flightSeconds / 2);
  rkScaleTo(scaleOnPile, flightSeconds / 2);
}

}  // namespace

void queueMove(ActorId actor, const CardPlace& place, Tween tween) {
  rkSetActor(actor);
  // Closes on return, so what the caller queues next is not part of it.
  const Parallel together;
  rkMoveTo(place.position, tween);
  rkRotateTo(place.angle, tween.seconds);
  rkScaleTo(place.scale, tween.seconds);
}

void queueRaise(ActorId actor) {
  rkSetActor(actor);
  rkShift(toTop);
}

void addDrawnCard(Card& card, const Pile& source) {
  addHiddenCard(card, placeOf(source), true);
}

void addCreatedCard(Card& card, bool staysOnTable) {
  constexpr double delaySeconds = 0.05;
  // A card that will not stay is made without input events.
  const ActorId actor = createCardActor(matchScreen().cardLayer, card, staysOnTable);
  rkSetVisible(actor, false);
  rkWait(delaySeconds);
  transitionVisible(actor, true);
}

void animatePlay(const Card& card, bool isPlayer) {
  constexpr double swollen = 1.2;
  constexpr double readingSeconds = 0.4;
  const double seconds = isPlayer ? flightSeconds / 2 : flightSeconds;
  rkTransitionWithReset(card.actorID);
  pickUp(card);
  rkShift(toTop);
  const Parallel together;
  rkMoveTo({}, seconds);
  rkRotateTo(0, seconds);
  const Sequence swell;
  rkScaleTo(swollen, seconds);
  rkScaleTo(1, seconds);
  // Part of the inner sequence, so it holds up the whole play. The player's own card takes 0.2
  // seconds; the opponent's moves at half the speed and then rests, 0.8 in all.
  if (!isPlayer) rkWait(readingSeconds);
}

void animateActivation(const Pile& row, double waitSeconds) {
  const Parallel together;
  sfx("WHOOSH_Fast_03_stereo.wav");
  for (Index index; index < row.size(); ++index) {
    Card& card = *row[index];
    // Stored on the card because the ball's flights start from and aim at this position later.
    card.activationPosition = Point{activationRowX(length(row), index), card.activationOffsetY};
    pickUp(card);
    rkTransitionVisible(true);
    rkShift(toTop);
    queueMove(card.actorID, {.position = *card.activationPosition}, flightSeconds);
  }
  // Runs beside the flights and not after them: with 0.5 the group lasts 0.5 seconds, not 0.7.
  rkWait(waitSeconds);
}

void indicateUnplayableCard(const Card& card, const Game& game) {
  MODDABLE(indicateUnplayableCard, card, game);
  constexpr double flinch = 0.95;
  constexpr Tween recovery{0.3, Interpolation::sinOut};
  sfx(std::string(sounds::refused));
  rkTransitionWithReset(card.actorID);
  // A second human's cards, at the top, are smaller than life.
  const auto place = matchScreen().lastPlaces.find(card.actorID);
  // A card with no remembered place counts as life-size. One that was laid out at 0.8 shrinks to
  // 0.76 and eases back to 0.8, not to 1.
  const double scale = place == matchScreen().lastPlaces.end() ? 1 : place->second.scale;
  rkScaleTo(flinch * scale, atOnce);
  const Parallel together;
  rkScaleTo(scale, recovery);
  // The heart shakes only when stamina is what is lacking. Other refusals show just the flinch.
  if (card.costToPlay > game.sideToPlay().energyCurrent) shakeHeart();
}

void animateExit(const Card& card, const Pile& destination) {
  constexpr double scale = 0.2;
  constexpr double angle = 270;
  const Game& game = currentGame();
  const Sequence exit;
  pickUp(card);
  // Compares addresses: what counts is which pile it is, not what lies in it.
  if (&destination == &game.player->destroyPile || &destination == &game.enemy->destroyPile) {
    tearUp(card.actorID);
  } else {
    queueMove(card.actorID, {placeOf(destination), scale, angle}, flightSeconds);
  }
  // Drops the input links of the card's `okvirID`, since its actor is about to go.
  clearLinks(card.okvirID);
  transitionRemoveActor(card.actorID);
}

void animateRefill(Participant& side) {
  constexpr double secondsApart = 0.1;
  constexpr int cardsPerRustle = 4;
  const PileIcon discards = getPileUI(currentGame(), side.discardPile);
  const PileIcon draws = getPileUI(currentGame(), side.drawPile);
  // Both piles are read as they are before the refill, so this has to run while the cards still
  // lie in the discard pile. If that is empty, no card flies and only the final numbers are set.
  const int count = length(side.discardPile);
  const Sequence refill;
  {
    const Parallel together;
    for (int flown = 1; flown <= count; ++flown) {
      // An extra actor for the flight alone, without input events and removed on landing.
      const ActorId card =
          addHiddenCard(*side.discardPile[flown - 1], placeOf(side.discardPile), false);
      const Sequence flight;
      setPileNumberDelayed(discards, count - flown, "Refill Discard");
      // The flights run in parallel, so the growing wait is what spaces them: the first card
      // leaves after 0.1 seconds, the third after 0.3.
      rkWait(secondsApart * flown);
      tumble(card, placeOf(side.drawPile));
      transitionRemoveActor(card);
      // Counts up as each card lands: on a draw pile of 2, the third card makes it 5.
      setPileNumberDelayed(draws, length(side.drawPile) + flown, "Refill Draw");
      // Two sounds take turns on every other card: this one on cards 1, 5 and 9, the next on 3, 7
      // and 11.
      if (flown % cardsPerRustle == 1) sfx("shuffle5.wav");
      if (flown % cardsPerRustle == 3) sfx("shuffle6.wav");
    }
  }
  // Once every card has landed, both icons settle on their final counts.
  setPileNumberDelayed(discards, 0, "Refill Discard END");
  setPileNumberDelayed(draws, length(side.drawPile) + count, "Refill Draw END");
}

}  // namespace marrowick
