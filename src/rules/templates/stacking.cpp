/*
 * Implements the rules of cards that act from their owner's stack: how they get there, what uses
 * them up and which pile they end in. The card's hooks call in with an `Alerting` that holds the
 * notified card and its owner, and the guards at the top of a rule decide whether the event
 * concerns that card. Whatever the rule, a card leaves the stack through `unstack`, and the rules
 * differ mainly in timing, in destination and in whether the card is shown first. Claims and
 * points are shared through the game's current action, so one stacked card's answer affects what
 * the others find there. Two rules rate cards for the computer player, and the last group counts
 * statistics.
 */
#include "rules/templates/stacking.h"

#include "core/lists.h"
#include "core/scripting/moddable.h"
#include "rules/play/activation.h"
#include "rules/play/computer.h"
#include "rules/play/timekeeping.h"
#include "rules/templates/filters.h"
#include "rules/templates/shooting.h"

namespace marrowick {
namespace {

// The source is the owner's stack whatever the destination, so callers check `isStacked` first or
// rely on their own caller for it.
void unstack(Alerting& alerting, const Cause& cause, Pile& destination,
             Notify notify = Notify::yes) {
  moveCard(alerting.game, cause, alerting.actor, alerting.card, &alerting.actor.stack, destination,
           CardPosition::atEnd, notify);
}

// The card is activated while it still lies on the stack, and only then moved.
void showAndUnstack(Alerting& alerting, Pile& destination) {
  activateCard(alerting.game, alerting.card, RowSide::left);
  unstack(alerting, alerting.cause(), destination);
}

// The turn-end hook comes far more often than halftime does, so both clock tests must hold: a
// quarter is ending, and it is the one that ends at halftime. At other turn ends the card stays
// where it is.
void unstackAtHalftime(Alerting& alerting, Pile& destination) {
  if (alerting.isStacked() && isEndOfQuarter(alerting.game) &&
      getPeriodIndex(&alerting.game) == PeriodEnd::halftime) {
    showAndUnstack(alerting, destination);
  }
}

// The member pointer picks the counter, and the card's position picks the player whose line it
// belongs to. The answer is 0 whatever the count has become, so the effect lies wholly in the
// increment.
int credit(const Card& card, const TeamRef& side, int PlayerStats::*statistic) {
  ++(side->statsAt(card.position).*statistic);
  return 0;
}

}  // namespace

namespace TStack {

void onCardStart(Alerting& alerting, Participant& playingSide, Card& played,
                 const Targets& targets) {
  MODDABLE(TStack::onCardStart, alerting, playingSide, played, targets);
  // Other cards' starts reach this hook too. Without the test, an unrelated play would ask for the
  // stack as its destination.
  if (alerting.isCard(played)) {
    upgradeDestination(alerting.game, alerting.actor, alerting.actor.stack);
  }
}

void discardPlayerStackAtEnd(Alerting& alerting, Participant& playingSide, Card& played,
                             const Targets& targets) {
  MODDABLE(TStack::discardPlayerStackAtEnd, alerting, playingSide, played, targets);
  if (alerting.isCard(played) && alerting.isOwner(playingSide)) discardPlayerStack(alerting);
}

void removeUsed(Alerting& alerting, Participant& playingSide, Card& played,
                const Targets& targets) {
  MODDABLE(TStack::removeUsed, alerting, playingSide, played, targets);
  // The last test spares the card on the very play that put it down; otherwise it would be removed
  // before it could act.
  if (alerting.isStacked() && alerting.isOwner(playingSide) && !alerting.isCard(played)) {
    unstack(alerting, alerting.cause(), alerting.actor.removePile);
  }
}

// The caller supplies the cause and decides about notification, in contrast to the turn-end rules,
// which take the cause from the alert. Nothing is checked here, so the card must be on its owner's
// stack.
void discardUsed(const Cause& cause, Alerting& alerting, Notify notify) {
  MODDABLE(TStack::discardUsed, cause, alerting, notify);
  activateCard(alerting.game, alerting.card, RowSide::left);
  unstack(alerting, cause, alerting.actor.discardPile, notify);
}

void discardFirst(Alerting& alerting, Participant& playingSide, Card& played, CardTypes cardType,
                  ClaimGroup group) {
  MODDABLE(TStack::discardFirst, alerting, playingSide, played, cardType, group);
  // These tests come before the claim, because a card that cannot answer would otherwise take the
  // claim and shut out one that can.
  if (!alerting.isStacked() || !alerting.isOwner(playingSide) || !played.is(cardType)) return;
  ActionInfo& action = alerting.game.action;
  Claims& claims = group == ClaimGroup::passes ? action.passes : action.freeAssist;
  // The played card is the key, so only the first insertion succeeds. With two stacked passes and
  // one shot, the first pass claims the shot and is discarded, while the second fails here and
  // stays for a later play. The other group has its own claims, so a free assist can still answer
  // the same shot. Both cards must be owned by shared pointers for `shared_from_this` to work.
  if (!claims.emplace(played.shared_from_this(), alerting.card.shared_from_this()).second) return;

  activateCard(alerting.game, alerting.card, RowSide::left, nullptr, 0);
  if (cardType == CardTypes::Shot) matchView().shotAssisted(alerting.card, played);
  unstack(alerting, {playingSide, played}, playingSide.discardPile);
}

void destroyAtHalfime(Alerting& alerting, Participant& whoseTurn) {
  MODDABLE(TStack::destroyAtHalfime, alerting, whoseTurn);
  unstackAtHalftime(alerting, alerting.actor.destroyPile);
}

void removeAtHalfime(Alerting& alerting, Participant& whoseTurn) {
  MODDABLE(TStack::removeAtHalfime, alerting, whoseTurn);
  unstackAtHalftime(alerting, alerting.actor.removePile);
}

void discardAtHalfime(Alerting& alerting, Participant& whoseTurn) {
  MODDABLE(TStack::discardAtHalfime, alerting, whoseTurn);
  unstackAtHalftime(alerting, alerting.actor.discardPile);
}

// Unlike the halftime rules, this one fires at the end of whichever quarter comes first.
void discardAtEndOfPeriod(Alerting& alerting, Participant& whoseTurn) {
  MODDABLE(TStack::discardAtEndOfPeriod, alerting, whoseTurn);
  if (alerting.isStacked() && isEndOfQuarter(alerting.game)) {
    showAndUnstack(alerting, alerting.actor.discardPile);
  }
}

// The whole hand is added up, including the pass itself if it is held. Costs of 2, 3 and 1 make 6:
// with 5 energy the card is rated `high`, with 6 it is `low`. An assist already on the stack makes
// it `low` at any cost.
void assistIfNone(Card& card, const Game& game, double high, double low, const Participant& side) {
  MODDABLE(TStack::assistIfNone, card, game, high, low, side);
  int costOfHand = 0;
  for (const CardPtr& held : side.hand) costOfHand += held->costToPlay;
  const bool hasAssist = side.stack.findFirst(TFilter::isType(CardTypes::Assist)).has_value();
  card.ai = hasAssist || costOfHand <= side.energyCurrent ? low : high;
}

// Only the first defence on the opponent's stack counts, even if a stronger one lies behind it. A
// strong one gives 99 whatever the hand holds; a weak one gives 72, or 30 when the hand has an
// unstoppable shot, which a block is told it cannot stop.
void unstackOpponentDefense(Card& card, Game& game, Participant& side) {
  MODDABLE(TStack::unstackOpponentDefense, card, game, side);
  constexpr std::array<std::string_view, 4> strongDefences{"block", "zoneDefense", "clogThePaint",
                                                           "perimeterDefense"};
  constexpr double againstNothing = 1;
  constexpr double againstStrongDefence = 99;
  constexpr double againstWeakDefence = 72;
  constexpr double withUnstoppableShot = 30;
  if (aiAlreadyComputed(card, game)) return;

  const Pile& stack = getOtherActor(game, side).stack;
  const std::optional<Index> first = stack.findFirst(TFilter::isType(CardTypes::Defense));
  if (!first) {
    card.ai = againstNothing;
  } else if (holds(strongDefences, stack[*first]->cardID)) {
    card.ai = againstStrongDefence;
  } else {
    card.ai =
        side.hand.findFirst(TFilter::isUnstoppableShot) ? withUnstoppableShot : againstWeakDefence;
  }
}

}  // namespace TStack

// Runs both when the defence itself is played and when other cards start. The first call stacks it
// in the former case, and the owner test then ends the work, so a side never blocks its own shots.
// For an opponent's play the card's `onBlock` decides, and its two answers are independent: a card
// may be used up without blocking, or block and stay.
void TStackedBlock::onCardStart(Alerting& alerting, Participant& playingSide, Card& played,
                                const Targets& targets) {
  MODDABLE(TStackedBlock::onCardStart, alerting, playingSide, played, targets);
  TStack::onCardStart(alerting, playingSide, played, targets);
  if (alerting.isOwner(playingSide) || !alerting.isStacked()) return;
  // An action that has an and-one added is left alone, and the hook is optional, so it is tested
  // before it is called.
  if (alerting.game.action.addedAndOne || !alerting.card.hooks.onBlock) return;

  TShoot::ifScored(alerting, [&](Game& game, int points) {
    // An unstoppable shot still reaches the hook, with `canBlock` false, so the card can react to
    // it in some other way.
    const bool canBlock = played.param(Param::UNSTOPPABLE) == 0;
    const BlockOutcome outcome = alerting.card.hooks.onBlock(alerting, played, canBlock, points);
    if (outcome.discard) unstack(alerting, {playingSide, played}, alerting.actor.discardPile);
    if (outcome.block) {
      // The entries stay in the list with an amount of 0, so the record of who would have scored
      // keeps its shape.
      for (PointsEntry& entry : game.action.points) entry.amount = 0;
    }
  });
}

namespace TStats {

int steal(const Card& card, const TeamRef& side) {
  MODDABLE(TStats::steal, card, side);
  return credit(card, side, &PlayerStats::steals);
}

int block(const Card& card, const TeamRef& side) {
  MODDABLE(TStats::block, card, side);
  return credit(card, side, &PlayerStats::blocks);
}

int rebound(const Card& card, const TeamRef& side) {
  MODDABLE(TStats::rebound, card, side);
  return credit(card, side, &PlayerStats::rebounds);
}

int assist(const Card& card, const TeamRef& side) {
  MODDABLE(TStats::assist, card, side);
  return credit(card, side, &PlayerStats::assists);
}

}  // namespace TStats

void describe(Enumerators<ClaimGroup>& groups) {
  groups.asText();
  groups.add("passes", ClaimGroup::passes);
  groups.add("freeAssist", ClaimGroup::freeAssist);
}

}  // namespace marrowick
