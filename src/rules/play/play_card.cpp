/*
 * Takes one card from announcement to its final pile. The game's action is the shared record:
 * announcePlay starts it afresh, the cards that react may change it, and finishPlay and putAway
 * read from it whether time passes and where the card goes. The finishing half runs at once, or is
 * stored in the alerting when the card's hook has to wait for a choice.
 */
#include "rules/play/play_card.h"

#include "core/log.h"
#include "core/scripting/moddable.h"
#include "rules/play/dispatch.h"
#include "rules/play/gains.h"
#include "rules/play/moves.h"
#include "rules/play/timekeeping.h"

namespace marrowick {
namespace {

/// Answers whether the cards in play allow it.
bool announcePlay(Game& game, Participant& side, Card& card, const Targets& targets) {
  // A new record for the play, so that no refusal, destination or bonus shot is left over from the
  // one before.
  game.action = createActionInfo();
  game.action.cards.add(card);
  game.action.playedCard = card.shared_from_this();
  game.action.instant = card.param(Param::INSTANT) > 0;
  card.activationPosition.reset();
  matchView().playAnnounced(card);
  executeEvent(PlayEvent::onCardPrepare, game, side, card, targets);
  return !game.action.prevent;
}

void payFor(Participant& side, Card& card) {
  // A temporary instant is used up by this play. The play stays instant all the same, since
  // announcePlay has already copied the param into the action.
  if (card.param(Param::INSTANT) == temporaryFlag) {
    card.addToParam(Param::INSTANT, -temporaryFlag);
    matchView().descriptionChanged(card, Showing::queued);
  }
  // Affordability is not tested here; tryHumanPlay compares the cost with the stamina before it
  // calls playCard.
  side.energyCurrent -= card.costToPlay;
  rkLog(side.name, "stamina =", side.energyCurrent);
  if (card.costToPlay > 0) reportStamina(side);
}

/// Only a card that goes somewhere special tells the others.
void putAway(Game& game, Participant& side, Card& card) {
  const PilePtr asked = game.action.destination;
  Pile& destination = asked ? *asked : side.discardPile;
  // The card has stayed in the hand through the whole play, which is why the hand is the source.
  moveCard(game, {side, card}, side, card, &side.hand, destination, game.action.destinationPosition,
           &destination == &side.discardPile ? Notify::no : Notify::yes);
  matchView().playEnded(card, &destination == &side.stack);
}

void finishPlay(Game& game, Participant& side, Card& card, const Targets& targets,
                const std::function<void()>& callback) {
  ActionInfo& action = game.action;
  // A play that earned extra shots takes no clock time. This must be settled before the next line,
  // and the caller's callback reads the same flag.
  if (action.addedAndOne || action.addedFreeThrows) action.instant = true;
  if (!action.instant) spendClockTime(game, game.setup.secondsPerMove);
  matchView().playFinishing([&] {
    executeEvent(PlayEvent::onCardEnd, game, side, card, targets);
    putAway(game, side, card);
  });
  // The callback may go on into the next round, where this card can be drawn like any other.
  action.playedCard = nullptr;
  if (callback) callback();
  matchView().handSizeChanged(side);
}

}  // namespace

bool playCard(Game& game, Participant& side, Card& card, const Targets& targets, bool isKeyboard,
              const std::function<void()>& callback) {
  MODDABLE(playCard, game, side, card, targets, isKeyboard, callback);
  const AlertingPtr alerting = createAlerting(game, side, &card);
  if (!announcePlay(game, side, card, targets)) {
    // Nothing has been paid yet, so a refusal only has to clear the played card and lay the cards
    // out again.
    game.action.playedCard = nullptr;
    positionCards(game, {});
    return false;
  }
  payFor(side, card);
  matchView().playBegan(side, card);
  executeEvent(PlayEvent::onCardStart, game, side, card, targets);

  // Looked up while the card is still in the hand, before its hook can change the hand.
  alerting->handIndex = side.hand.find(card);
  alerting->isKeyboard = isKeyboard;
  if (card.hooks.onCardPlay) card.hooks.onCardPlay(*alerting, targets);
  if (alerting->delayedCallback) {
    // The stored function can run after playCard has returned, so it holds shared pointers to the
    // game, the side and the card, and copies of the targets and the callback. The answer is true
    // although the play is not over yet.
    alerting->callback = [match = game.shared_from_this(), playing = side.shared(),
                          played = card.shared_from_this(), targets,
                          callback] { finishPlay(*match, *playing, *played, targets, callback); };
  } else {
    finishPlay(game, side, card, targets, callback);
  }
  return true;
}

}  // namespace marrowick
