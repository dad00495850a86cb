/*
 * Drives the order of turns, rounds and breaks. A human's play goes through play and playCard and
 * comes back in afterHumanPlay, which ends the period, ends the turn or lets the side go on.
 * Ending a turn hands over to the second human, or runs the computer's whole turn, and a new round
 * begins when both sides have had theirs. At the end of a period the chain stops, and
 * resumeAfterBreak picks it up again.
 */
#include "rules/play/turns.h"

#include "core/log.h"
#include "core/scripting/moddable.h"
#include "rules/match/sounds.h"
#include "rules/play/computer.h"
#include "rules/play/dispatch.h"
#include "rules/play/draws.h"
#include "rules/play/gains.h"
#include "rules/play/moves.h"
#include "rules/play/play_card.h"
#include "rules/play/timekeeping.h"

namespace marrowick {
namespace {

/// Between two humans, the top side starts the rounds of the two middle quarters.
const ParticipantPtr& roundStarter(const Game& game) {
  const int period = getSecondsAndPeriod(game.gameClock, Border::startsPeriod).period;
  // On a border the clock already counts as the next period, so after the first break this gives
  // the enemy, and after the third the player again.
  return period == 2 || period == 3 ? game.enemy : game.player;
}

// No cards are drawn here, since endRound has already dealt to both sides for the round.
void startSecondTurn(Game& game, Participant& side) {
  matchView().turnAnnounced(side);
  triggerTurnStartEvent(game, side);
  positionCards(game, {.updateCosts = true});
}

// Both stay false when two humans change turns, because that step takes no clock time. An ended
// period with the game not over means a break.
struct TurnResult {
  bool periodEnded = false;
  bool gameIsOver = false;
};

TurnResult letComputerPlay(Game& game, Participant& side) {
  const bool periodEnded = aiPlayTurn(game, side);
  game.isAutoPlayActive = false;
  return {periodEnded, isGameOver(periodEnded, &game)};
}

/// The computer's turn, and the break or the round that follows it.
TurnResult runEnemyTurn(Game& game, bool isKeyboard) {
  startSecondTurn(game, *game.enemy);
  resetShotClock(game, true);
  const TurnResult result = letComputerPlay(game, *game.enemy);
  if (!result.gameIsOver) triggerTurnEndEvent(game, *game.enemy);
  // After an ended period the new round has to wait for the break; otherwise it starts right here,
  // inside the end of the human's turn.
  if (result.periodEnded) {
    matchView().periodEnded(result.gameIsOver, isKeyboard);
  } else {
    startNewRound(game);
  }
  return result;
}

void afterHumanPlay(Game& game, Participant& side, Index index, bool isKeyboard) {
  positionCards(game, {.updateCosts = true});
  // finishPlay has settled this flag before it runs the callback that leads here.
  const bool tookTime = !game.action.instant;
  // An instant play leaves the clock where it was, so it cannot be what ended a period.
  if (tookTime && isEndOfQuarter(game)) {
    resetShotClock(game, false);
    const bool gameIsOver = isGameOver(true, &game);
    if (!gameIsOver) triggerTurnEndEvent(game, side);
    matchView().periodEnded(gameIsOver, isKeyboard);
    return matchView().actionEnded(ActionKind::play, gameOverIf(gameIsOver));
  }

  matchView().handPlaceVacated(side, index, isKeyboard);
  if (tookTime) {
    // The last play allowed ends the turn by itself. On a level without a shot clock the answer is
    // false and the turn goes on.
    if (addShotClock(game, -1)) return play(game, endOfTurn, isKeyboard);
    matchView().timeRunningOut();
  }
  matchView().actionEnded(ActionKind::play, GameOver::no);
}

/// Answers whether the play went ahead.
bool tryHumanPlay(Game& game, Participant& side, Card& card, Index index, bool isKeyboard) {
  if (card.costToPlay > side.energyCurrent) {
    rkLog("Not enough energy", card.costToPlay, "vs", side.energyCurrent);
    return false;
  }
  // A negative cost marks a card that cannot be played. It needs its own test, because such a cost
  // can pass the comparison with the stamina.
  if (card.cost < 0) {
    rkLog("Unplayable (cost -1)");
    return false;
  }
  matchView().cardChosen();
  rkLog("* Player playing card #", index.ordinal(), card.name, "actorID=", card.actorID,
        " clock=", game.gameClock.secondsPassed);
  // The callback can run after this function has returned, when a card waits for a choice, so it
  // owns the match and the side and keeps the index by value.
  return playCard(game, side, card, {getOtherActor(game, side).shared()}, isKeyboard,
                  [match = game.shared_from_this(), playing = side.shared(), index, isKeyboard] {
                    afterHumanPlay(*match, *playing, index, isKeyboard);
                  });
}

}  // namespace

void play(Game& game, std::optional<Index> index, bool isKeyboard) {
  MODDABLE(play, game, index, isKeyboard);
  Participant& side = game.sideToPlay();
  if (!index) return endPlayerTurn(game, side, isKeyboard);
  matchView().forgetSounds();
  if (*index >= side.hand.size()) {
    return rkLog("Bad card index #" + std::to_string(index->ordinal()));
  }

  // A copy of the pointer, not a reference into the hand: the play takes the card out of the hand,
  // and playRefused may still need it.
  const CardPtr card = side.hand[*index];
  if (tryHumanPlay(game, side, *card, *index, isKeyboard)) {
    playWhooshIfSilent();
  } else {
    matchView().playRefused(*card);
  }
}

void autoPlay(Participant& side, Game* game) {
  MODDABLE(autoPlay, side, game);
  Game& match = gameOrCurrent(game);
  const auto [periodEnded, gameIsOver] = letComputerPlay(match, side);
  // The end of the turn goes through play, as it does when a human ends it by hand.
  if (!periodEnded) return play(match, endOfTurn, false);
  if (!gameIsOver) triggerTurnEndEvent(match, side);
  matchView().autoPlayEndedPeriod(gameIsOver);
  resetShotClock(match, false);
  matchView().periodEnded(gameIsOver, false);
}

void resumeAfterBreak(Game& game) {
  // Against the computer the side to play is left alone; between humans it depends on the period
  // that is about to start.
  if (game.enemy->isHuman()) {
    game.currentActor = roundStarter(game);
    matchView().sideToPlayChanged();
  }
  startNewRound(game);
}

void endPlayerTurn(Game& game, Participant& side, bool isKeyboard) {
  MODDABLE(endPlayerTurn, game, side, isKeyboard);
  triggerTurnEndEvent(game, side);
  TurnResult result;
  if (game.enemy->isHuman()) {
    endTurnPvP(game, side);
    matchView().sideToPlayChanged();
  } else {
    result = runEnemyTurn(game, isKeyboard);
  }
  if (!result.periodEnded) {
    Participant& next = game.sideToPlay();
    matchView().handOffered(next, next.hand.middle(), isKeyboard);
  }
  // Comes after the computer's turn, which had set the shot clock to its own number of plays.
  resetShotClock(game, false);
  matchView().actionEnded(ActionKind::turnEnd, gameOverIf(result.gameIsOver));
}

void endTurnPvP(Game& game, Participant& side) {
  MODDABLE(endTurnPvP, game, side);
  Participant& next = getOtherActor(game, side);
  game.currentActor = next.shared();
  // When the turn comes back to the side that started the round, both have played. In period 2 the
  // enemy starts, so the player's turn end leads to a new round and the enemy's does not.
  if (&next == roundStarter(game).get()) return startNewRound(game);
  startSecondTurn(game, next);
  reportStamina(next);
}

void startNewRound(Game& game) {
  MODDABLE(startNewRound, game);
  matchView().roundChangeBegan();
  endRound(game);
  matchView().turnAnnounced(game.sideToPlay());
  // While this is set, addEnergy marks the player's gains as belonging to the start of the round.
  // It has to be cleared right after the event, or later gains would be marked the same way.
  game.scheduleStaminaAnimationsOnMain = true;
  triggerTurnStartEvent(game, game.sideToPlay());
  game.scheduleStaminaAnimationsOnMain = false;
  positionCards(game, {.updateCosts = true, .oneByOne = true});
  matchView().roundChangeEnded();
  game.player->scoredThisTurn = game.enemy->scoredThisTurn = 0;
}

void endRound(Game& game) {
  MODDABLE(endRound, game);
  // Emptied before the event goes out, so that a card spared in an earlier round is not spared
  // again. What is in the list after the event stays in the hand.
  game.avoidDiscardAtEndOfRound.clear();
  triggerRoundEndEvent(game);

  const std::array topFirst{game.enemy.get(), game.player.get()};
  for (Participant* side : topFirst) {
    Alerting alerting(game, *side, *side);
    discardPlayerHand(alerting, *side, &game.avoidDiscardAtEndOfRound, Notify::no);
    // Assigned, not added, so unspent stamina is lost: a maximum of 3 gives 3, or 4 with the
    // crowd's bonus.
    side->energyCurrent = side->energyMax + (hasCrowdStaminaBonus(game, *side) ? 1 : 0);
  }
  // A second loop, so that both hands are discarded and both sides' stamina is set before either
  // side draws.
  for (Participant* side : topFirst) drawCards(game, *side);

  matchView().handSizeChanged(*game.player);
  matchView().handSizeChanged(*game.enemy);
  reportStamina(*game.player);
  reportStamina(*game.enemy);
}

}  // namespace marrowick
