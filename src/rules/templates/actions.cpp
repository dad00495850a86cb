/*
 * Hooks that decide what a card does besides its main effect: where it goes once played, what
 * happens to it in the hand when a turn or round ends, and what it costs. Destinations and
 * refusals are noted on the game's current action, while sacrifices, removals and forced cards are
 * carried out at once through `moveCard` and `createNewCard`. The burden hooks share two numbers
 * on the card: a play raises `burden`, the cost computation adds it to `costToPlay`, and the end
 * of a turn resets both.
 */
#include "rules/templates/actions.h"

#include "core/lists.h"
#include "core/scripting/moddable.h"
#include "rules/cards/cards.h"
#include "rules/play/activation.h"
#include "rules/play/computer.h"
#include "rules/play/moves.h"
#include "rules/templates/filters.h"

namespace marrowick {
namespace {

// Does nothing when the notified card is not the one played, so hearing of another card's play
// does not redirect that card.
void sendIfPlayed(Alerting& alerting, const Card& played, Pile& destination) {
  if (alerting.isCard(played)) upgradeDestination(alerting.game, alerting.actor, destination);
}

// The test keeps a card from being listed twice, as when it is sticky and a stacked card keeps the
// whole hand too.
void keepInHand(Game& game, Card& card) {
  if (!game.avoidDiscardAtEndOfRound.holds(card)) game.avoidDiscardAtEndOfRound.add(card);
}

/// A card that a leverage may destroy, and the side of the played card on which it then shows.
struct Sacrifice {
  CardPtr card;
  // Where the card was found, and where `moveCard` later takes it from. It points into the owner,
  // which must outlive the list.
  Pile* pile = nullptr;
  RowSide side = RowSide::left;
};

// A card that was never pulled, or was pulled from the draw pile, answers false. The origin is
// compared by the address of the pile, not by its contents.
bool wasPulledFromDiscards(const Alerting& alerting, const CardPtr& card) {
  const auto origin = alerting.pullOrigin.find(card);
  return origin != alerting.pullOrigin.end() && origin->second.get() == &alerting.actor.discardPile;
}

// Goes through the stack first, then the hand, each from its first card. The order counts, because
// `leverage` takes from the front. The notified card is left out, so it cannot pay for its own
// boost, and an empty filter passes every other card.
std::vector<Sacrifice> findSacrifices(Alerting& alerting, const IndexFilter& filter) {
  Participant& owner = alerting.actor;
  std::vector<Sacrifice> found;
  for (Pile* pile : {&owner.stack, &owner.hand}) {
    for (Index index; index < pile->size(); ++index) {
      const CardPtr card = (*pile)[index];
      if (alerting.isCard(*card) || (filter && !filter(index, *card))) continue;
      // In a hand of five, ordinal 2 gives 4 <= 5 and shows on the left, while ordinal 3 gives 6
      // and does not. Stacked cards and those pulled from the discard pile go left wherever they
      // lie.
      const bool liesLeft = pile == &owner.stack || 2 * index.ordinal() <= length(*pile);
      found.push_back({card, pile, leftIf(liesLeft || wasPulledFromDiscards(alerting, card))});
    }
  }
  return found;
}

}  // namespace

EXPOSE(LeverageType, enumTable<LeverageType>());

namespace TActions {

void setCardForSelfRemoval(Alerting& alerting, Card& played) {
  MODDABLE(TActions::setCardForSelfRemoval, alerting, played);
  sendIfPlayed(alerting, played, alerting.actor.removePile);
}

void setCardForSelfDestruction(Alerting& alerting, Card& played) {
  MODDABLE(TActions::setCardForSelfDestruction, alerting, played);
  sendIfPlayed(alerting, played, alerting.actor.destroyPile);
}

void prepareOnTop(Alerting& alerting, Card& played) {
  MODDABLE(TActions::prepareOnTop, alerting, played);
  sendIfPlayed(alerting, played, alerting.actor.drawPile);
  // The position belongs to the whole action, so without this test the play of another card would
  // be sent to the start of its pile too.
  if (alerting.isCard(played)) alerting.game.action.destinationPosition = CardPosition::atStart;
}

void justStack(Alerting& alerting, Participant& playingSide, Card& played, const Targets& targets) {
  MODDABLE(TActions::justStack, alerting, playingSide, played, targets);
  sendIfPlayed(alerting, played, alerting.actor.stack);
}

void removeIfHeld(Alerting& alerting, Participant& whoseTurn) {
  MODDABLE(TActions::removeIfHeld, alerting, whoseTurn);
  // The turn that ends may be the opponent's, and the move below names the hand as its source, so
  // the card has to be there.
  if (!alerting.isOwner(whoseTurn) || !alerting.isHeld()) return;
  moveCard(alerting.game, alerting.cause(), whoseTurn, alerting.card, &whoseTurn.hand,
           whoseTurn.removePile, CardPosition::atEnd, Notify::no);
}

void destroyIfHeld(Alerting& alerting, Participant& whoseTurn) {
  MODDABLE(TActions::destroyIfHeld, alerting, whoseTurn);
  if (!alerting.isOwner(whoseTurn) || !alerting.isHeld()) return;
  // Unlike `removeIfHeld`, this gives the side itself as the cause and leaves the position and the
  // notifying to the defaults of `moveCard`.
  moveCard(alerting.game, whoseTurn, whoseTurn, alerting.card, &whoseTurn.hand,
           whoseTurn.destroyPile);
}

void discardFromHandAtEndOfRound(Alerting& alerting) {
  MODDABLE(TActions::discardFromHandAtEndOfRound, alerting);
  // That is what becomes of every card that asks for nothing else.
}

void keepHandAtEndOfRound(Alerting& alerting) {
  MODDABLE(TActions::keepHandAtEndOfRound, alerting);
  if (!alerting.isStacked()) return;
  // The cards are listed one by one, so this covers the hand as it is now, not a card that enters
  // it later.
  for (const CardPtr& card : alerting.actor.hand) keepInHand(alerting.game, *card);
}

void stickyStaysInHand(Alerting& alerting) {
  MODDABLE(TActions::stickyStaysInHand, alerting);
  keepInHand(alerting.game, alerting.card);
}

void force(Alerting& alerting, Card& entry, std::optional<int> position) {
  MODDABLE(TActions::force, alerting, entry, position);
  Participant& opponent = alerting.opponent();
  createNewCard(alerting.game, alerting.cause(), opponent, entry, opponent.drawPile,
                CardPosition::shuffle, true, position.value_or(teamPosition), fromNothing);
}

void screen(Alerting& alerting, Participant& playingSide, Card& played, const Targets& targets) {
  MODDABLE(TActions::screen, alerting, playingSide, played, targets);
  // The defence is looked for at the moment of the call, and one is enough: two stacked defences
  // still force a single free throw.
  if (alerting.isCard(played) && alerting.isOwner(playingSide) &&
      alerting.opponent().stack.findFirst(TFilter::isType(CardTypes::Defense))) {
    force(alerting, cardEntry("freeThrow"), randomPlayerPosition());
  }
}

void leverage(Alerting& alerting, const IndexFilter& filter, std::optional<LeverageType> kind) {
  MODDABLE(TActions::leverage, alerting, filter, kind);
  std::vector<Sacrifice> sacrifices = findSacrifices(alerting, filter);
  // With a LEVERAGE of 2 and three candidates, the first two go. `one` takes only the first and
  // `all` takes the three. `useParam` changes nothing, just like no kind.
  int needed = alerting.card.param(Param::LEVERAGE);
  if (kind == LeverageType::one) needed = 1;
  if (kind == LeverageType::all) needed = length(sacrifices);
  // All or nothing: with too few candidates no card is touched and there is no boost. The test for
  // less than 1 also stops `all` when there is nothing to destroy, which would otherwise give a
  // boost for free.
  if (needed < 1 || length(sacrifices) < needed) return;

  sacrifices.resize(needed);
  Participant& owner = alerting.actor;
  // The list was settled before the first move. Each entry holds its card and pile rather than an
  // index, since an index would go stale as cards leave.
  for (const auto& [card, pile, side] : sacrifices) {
    activateCard(alerting.game, *card, side);
    moveCard(alerting.game, alerting.cause(), owner, *card, pile, owner.destroyPile);
  }
  boost(alerting.game, owner, alerting.card);
}

void boost(Game& game, Participant& owner, Card& card) {
  MODDABLE(TActions::boost, game, owner, card);
  permanentCardUpgrade(card, owner, boostCard);
  matchView().descriptionChanged(card, Showing::queued);
}

void instantUntilPlayed(Alerting& alerting, Pile& pile, Card& card, RowSide side) {
  MODDABLE(TActions::instantUntilPlayed, alerting, pile, card, side);
  // A card that is instant already is left alone, so repeated calls neither set the flag again nor
  // activate the card again.
  if (card.param(Param::INSTANT) != 0) return;
  card.setParam(Param::instant(temporaryFlag));
  // In any other pile the card gets the flag without being activated or redrawn. Piles are
  // compared by address, so a copy of the hand would not count.
  if (&pile != &alerting.actor.hand && &pile != &alerting.actor.stack) return;
  activateCard(alerting.game, card, side);
  matchView().descriptionChanged(card, Showing::queued);
}

}  // namespace TActions

namespace TBurden {

void onCardPlay(Alerting& alerting, const Targets& targets) {
  MODDABLE(TBurden::onCardPlay, alerting, targets);
  Card& card = alerting.card;
  // Adds up over the turn: with a BURDEN of 1, the first play gives 0 + 1 and the second 1 + 1 =
  // 2.
  card.burden = card.burden.value_or(0) + card.param(Param::BURDEN);
}

void onComputeCost(Alerting& alerting, Alerting& computingFor) {
  MODDABLE(TBurden::onComputeCost, alerting, computingFor);
  Card& card = computingFor.card;
  // Adds to whatever `costToPlay` holds, so it counts on a fresh cost each time. A cost of 1 with
  // a burden of 2 gives 3, and a second call on the same number would give 5.
  if (alerting.isCard(card)) card.costToPlay += card.burden.value_or(0);
}

void onTurnEnd(Alerting& alerting, Participant& whoseTurn) {
  MODDABLE(TBurden::onTurnEnd, alerting, whoseTurn);
  Card& card = alerting.card;
  // Reset at the end of either side's turn and in whatever pile the card lies; only the redrawing
  // is limited to held and stacked cards.
  card.burden = 0;
  card.costToPlay = card.cost;
  if (alerting.isHeld() || alerting.isStacked()) matchView().costChanged(card);
}

PriorityRule computeAI(const Priority& options) {
  MODDABLE(TBurden::computeAI, options);
  return guarded([options](Card& card, Game&, Participant&) {
    // `costToPlay` may include the burden, so the priority can change within a turn. With `ifCost`
    // 2, a card that costs 1 gets `ai`, and after a burden of 1 it costs 2 and gets `thenAI`.
    card.ai = card.costToPlay < options.ifCost ? options.ai : options.thenAI;
  });
}

void describe(Fields<Priority>& fields) {
  fields.add("ai", &Priority::ai);
  fields.add("ifCost", &Priority::ifCost);
  fields.add("thenAI", &Priority::thenAI);
}

}  // namespace TBurden

void TCardInHand::prevent(CardTypes cardType, Alerting& alerting, Participant& playingSide,
                          Card& played) {
  MODDABLE(TCardInHand::prevent, cardType, alerting, playingSide, played);
  Game& game = alerting.game;
  if (!alerting.isHeld() || !alerting.isOwner(playingSide)) return;
  // The first card to refuse settles it: once `prevent` is set, other held cards do not activate
  // for the same play.
  if (!played.is(cardType) || game.action.prevent) return;
  // A played card that is not in the hand counts as index 0. No held card comes before that, so
  // the left side is not chosen.
  const Index playedIndex = playingSide.hand.find(played).value_or(0);
  activateCard(game, alerting.card, leftIf(*alerting.handIndex < playedIndex));
  game.action.prevent = true;
}

void describe(Enumerators<LeverageType>& kinds) {
  kinds.add("all", LeverageType::all);
  kinds.add("one", LeverageType::one);
  kinds.add("useParam", LeverageType::useParam);
}

}  // namespace marrowick
