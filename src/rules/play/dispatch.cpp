/*
 * Walks the piles of both sides and calls the hooks of the cards it meets. walkPile wraps a card
 * in an Alerting, which carries the game, the owner and the card's place, and hands it to a
 * visitor. Card moves, turn starts, round ends and costs go through notifyAll, which picks out the
 * cards that have the hook. executeEvent instead keeps a list of those notified, since the played
 * card gets its turn apart from the walk. positionCards visits the hands with updateCardCost,
 * which in turn asks the cards in play.
 */
#include "rules/play/dispatch.h"

#include "core/scripting/moddable.h"

namespace marrowick {
namespace {

// Decides which index of the Alerting walkPile fills in; for a card lying elsewhere it sets
// neither.
enum class Lying { elsewhere, inHand, onStack };

void walkPile(Game& game, Participant& owner, const Pile& pile, Lying lying,
              const CardVisitor& visit, const CardFilter& wanted) {
  if (pile.empty()) return;
  const auto alert = [&](Index index, Card& card) {
    Alerting alerting(game, owner, card);
    if (lying == Lying::inHand) alerting.handIndex = index;
    if (lying == Lying::onStack) alerting.stackIndex = index;
    visit(alerting);
  };
  // Passed by reference, so the visitor is not copied. That is sound only while the call lasts.
  processCards(pile, std::cref(alert), wanted);
}

void visitSide(Game& game, Participant& side, const CardVisitor& visit, const CardFilter& wanted) {
  // A side is itself a card here, with hooks of its own, so it has to pass the same filter as the
  // cards in its piles.
  if (wanted && !wanted(side)) return;
  Alerting alerting(game, side, side);
  visit(alerting);
}

/// Calls one hook of every card in play that has it.
template <class Hook, class... Arguments>
void notifyAll(Game& game, const Participant* first, Hook Hooks::*hook, Arguments&... arguments) {
  const auto call = [&](Alerting& alerting) {
    (alerting.card.hooks.*hook)(alerting, arguments...);
  };
  // The filter keeps call from invoking an empty hook, which would throw if the hook is a
  // std::function.
  const auto hasHook = [hook](const Card& card) { return card.hooks.*hook != nullptr; };
  const ProcessingOrder order = getProcessingOrder(game, first);
  processAllPiles(game, std::cref(call), *order.first, *order.second, hasHook);
}

const PlayEventHook& hookFor(PlayEvent event, const Card& card) {
  if (event == PlayEvent::onCardPrepare) return card.hooks.onCardPrepare;
  return event == PlayEvent::onCardStart ? card.hooks.onCardStart : card.hooks.onCardEnd;
}

}  // namespace

ProcessingOrder getProcessingOrder(const Game& game, const Participant* actor) {
  MODDABLE(getProcessingOrder, game, actor);
  // Anyone but the player's side, null included, puts the enemy first.
  if (actor == game.player.get()) return {game.player, game.enemy};
  return {game.enemy, game.player};
}

// Checks an order that a script has answered. Callers dereference both pointers, and a side named
// twice would be visited twice while the other is left out.
SCRIPT_ANSWER(getProcessingOrder, [](const ProcessingOrder& answer, const Game& game,
                                     const Participant*) {
  const bool isBoth = (answer.first == game.player && answer.second == game.enemy) ||
                      (answer.first == game.enemy && answer.second == game.player);
  return isBoth ? std::string()
                : std::string("expected the two sides of the game, one after the other");
});

void processPiles(Game& game, const std::vector<PileEntry>& entries, const CardVisitor& visit) {
  MODDABLE(processPiles, game, entries, visit);
  for (const PileEntry& entry : entries) {
    // An entry marked as both hand and stack is treated as a hand.
    const Lying lying = entry.isHand    ? Lying::inHand
                        : entry.isStack ? Lying::onStack
                                        : Lying::elsewhere;
    walkPile(game, *entry.actor, *entry.pile, lying, visit, {});
  }
}

void processAllPiles(Game& game, const CardVisitor& visit, Participant& first, Participant& second,
                     const CardFilter& wanted) {
  MODDABLE(processAllPiles, game, visit, first, second, wanted);
  visitSide(game, first, visit, wanted);
  walkPile(game, first, first.hand, Lying::inHand, visit, wanted);
  walkPile(game, first, first.stack, Lying::onStack, visit, wanted);
  walkPile(game, second, second.stack, Lying::onStack, visit, wanted);
  walkPile(game, second, second.hand, Lying::inHand, visit, wanted);
  visitSide(game, second, visit, wanted);
}

void processInvisiblePiles(Game& game, const CardVisitor& visit, Participant& first,
                           Participant& second) {
  MODDABLE(processInvisiblePiles, game, visit, first, second);
  walkPile(game, first, first.drawPile, Lying::elsewhere, visit, {});
  walkPile(game, first, first.discardPile, Lying::elsewhere, visit, {});
  walkPile(game, second, second.discardPile, Lying::elsewhere, visit, {});
  walkPile(game, second, second.drawPile, Lying::elsewhere, visit, {});
}

void iterateActivePlayerCards(Alerting& alerting, const IndexFilter& filter,
                              const PileAction& action) {
  MODDABLE(iterateActivePlayerCards, alerting, filter, action);
  Participant& owner = alerting.actor;
  // Turns to right on reaching the alerting's own card and stays so through the later piles. If
  // that card is second in the stack, the draw, discard and remove piles and the first stack card
  // get left, while the card itself, the remainder of the stack and the hand get right.
  RowSide side = RowSide::left;
  for (Pile* pile :
       {&owner.drawPile, &owner.discardPile, &owner.removePile, &owner.stack, &owner.hand}) {
    // The index moves on regardless of what action did, so removing the current card would make
    // the walk skip the next one.
    for (Index index; index < pile->size(); ++index) {
      const CardPtr card = (*pile)[index];
      if (alerting.isCard(*card)) side = RowSide::right;
      if (!filter || filter(index, *card)) action(alerting, *pile, *card, side);
    }
  }
}

void executeEvent(PlayEvent event, Game& game, Participant& actor, Card& card,
                  const Targets& targets) {
  MODDABLE(executeEvent, event, game, actor, card, targets);
  // Shared by all notifications of this one event, so a card that a hook moves into a pile still
  // to be walked is not notified again.
  Pile notified;
  const auto notify = [&](Alerting& alerting) {
    executeOnce(event, alerting, actor, card, targets, notified);
  };
  // Leaves out the played card, which is notified separately before or after the walk. Without
  // this, an onCardEnd walk could reach it too early.
  const auto isOtherListener = [event, &card](const Card& other) {
    return hookFor(event, other) && &other != &card;
  };

  Alerting played(game, actor, card);
  if (event != PlayEvent::onCardEnd) notify(played);
  processAllPiles(game, std::cref(notify), actor, getOtherActor(game, actor), isOtherListener);
  if (event == PlayEvent::onCardEnd) notify(played);
}

void executeOnce(PlayEvent event, Alerting& alerting, Participant& actor, Card& card,
                 const Targets& targets, Pile& notified) {
  MODDABLE(executeOnce, event, alerting, actor, card, targets, notified);
  const PlayEventHook& hook = hookFor(event, alerting.card);
  // A card without the hook does not join the list, so it is still open to notification if it
  // gains the hook during the event.
  if (!hook || notified.holds(alerting.card)) return;
  hook(alerting, actor, card, targets);
  notified.add(alerting.card);
}

void notifyCardMoved(Game& game, const Participant* first, const Cause& cause,
                     Participant& receiver, Card& card, Pile* source, Pile& destination,
                     const CopySource& copySource) {
  notifyAll(game, first, &Hooks::onCardMoved, cause, receiver, card, source, destination,
            copySource);
}

void triggerTurnStartEvent(Game& game, Participant& actor) {
  MODDABLE(triggerTurnStartEvent, game, actor);
  notifyAll(game, &actor, &Hooks::onTurnStart, actor);
}

void triggerTurnEndEvent(Game& game, Participant& actor) {
  MODDABLE(triggerTurnEndEvent, game, actor);
  // Walks without a filter, because cards that lack onTurnEnd need their cost reset as well.
  const CardVisitor endTurn = [&actor](Alerting& alerting) {
    Card& card = alerting.card;
    // Reset before the hook runs, so a cost that the hook sets for the coming turn is kept.
    card.costThisTurn = card.cost;
    if (card.hooks.onTurnEnd) card.hooks.onTurnEnd(alerting, actor);
  };
  const ProcessingOrder order = getProcessingOrder(game, &actor);
  processAllPiles(game, endTurn, *order.first, *order.second);
  processInvisiblePiles(game, endTurn, *order.first, *order.second);
}

void triggerRoundEndEvent(Game& game) {
  notifyAll(game, game.enemy.get(), &Hooks::onRoundEnd);
}

void updateCardCost(Alerting& computingFor) {
  MODDABLE(updateCardCost, computingFor);
  Card& card = computingFor.card;
  // Starts afresh from the turn's cost, so that hooks can adjust it without adding up over
  // repeated calls. With a cost of 3 and a hook that takes off 1, the answer is 2 each time, not 2
  // and then 1.
  card.costToPlay = card.costThisTurn;
  // Each hook receives two alertings: its own card's, and the one whose cost is being worked out.
  notifyAll(computingFor.game, &computingFor.actor, &Hooks::onComputeCost, computingFor);
  matchView().costChanged(card);
}

void positionCards(Game& game, CardLayout layout) {
  MODDABLE(positionCards, game, layout);
  // Costs come before the layout, so the view is laid out with current ones. Cards outside the
  // hands keep the costToPlay they last had.
  if (layout.updateCosts) {
    walkPile(game, *game.enemy, game.enemy->hand, Lying::inHand, updateCardCost, {});
    walkPile(game, *game.player, game.player->hand, Lying::inHand, updateCardCost, {});
  }
  matchView().cardsLaidOut(layout);
}

void describe(Fields<ProcessingOrder>& fields) {
  fields.spread();
  fields.add("first", &ProcessingOrder::first);
  fields.add("second", &ProcessingOrder::second);
}

void describe(Fields<PileEntry>& fields) {
  fields.add("actor", &PileEntry::actor);
  fields.add("pile", &PileEntry::pile);
  fields.add("isHand", &PileEntry::isHand);
  fields.add("isStack", &PileEntry::isStack);
}

void describe(Enumerators<RowSide>& sides) {
  sides.asFlag();
  sides.add("right", RowSide::right);
  sides.add("left", RowSide::left);
}

void describe(Enumerators<PlayEvent>& events) {
  events.asText();
  events.add("onCardPrepare", PlayEvent::onCardPrepare);
  events.add("onCardStart", PlayEvent::onCardStart);
  events.add("onCardEnd", PlayEvent::onCardEnd);
}

}  // namespace marrowick
