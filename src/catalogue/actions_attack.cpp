// Actions that find shots, improve them, or open up the opponent's defence.

#include <algorithm>

#include "catalogue/effects.h"
#include "catalogue/entries.h"
#include "core/lists.h"
#include "core/random.h"

namespace marrowick {
namespace {

using namespace Param;

// Each card is built by a function that returns a plain Card value, with its costs and drop limits
// as data and its behaviour as hooks that point at the helpers written above it. A hook joined
// with inOrder runs its parts in the order listed, and several cards depend on that. Cards that
// use TStack wait in the owner's stack after being played and act when a later card starts.
// Helpers whose names begin with "rate" write card.ai from the state of the match, replacing the
// fixed value given in the builder. addAttackingActions pairs the builders with the string ids by
// which cards are looked up.
Card ballhog() {
  return {
      .name = tr("Ballhog", "a player who never passes"),
      .cardType = CardTypes::Action,
      .cost = 0,
      .ai = 0,
      .params = {draw(2), leverage(1)},
      .drop = {.tier = 3, .scope = Drop::both, .maxCPU = 0, .maxHuman = 3, .minlevel = 3},
      .gfx = {.shotIsRight = true, .cut = ArtCut::bottom},
      .description =
          [](const Card& card, bool) {
            // nf takes the count first and then the singular and plural wording, so the leverage
            // of 1 set above reads "1 Assist" and a raised one reads "Assists".
            return TextLines{pullShotsLine(card),
                             nf(card.param(LEVERAGE), "{leverage:Leverage} # {Assist:Assist}.",
                                "{leverage:Leverage} # {Assist:Assists}.")};
          },
      .hooks = {.onCardPlay = inOrder(pullShots, leverageCards(CardTypes::Assist))},
  };
}

// The order matters: the hand is cleared into the remove pile before the hook shot is created. The
// other way round, the new shot would already be in the hand and be moved out with the rest.
void tradeHandForHookShot(Alerting& self, const Targets&) {
  moveRestOfHand(self, self.actor.removePile);
  createInHand(self, "hookShot", self.card.position);
}

Card postup() {
  return {
      .name = tr("Post Up", "basketball move"),
      .cardType = CardTypes::Action,
      .cost = 1,
      .ai = 2,
      .drop = {.tier = 3, .scope = Drop::player, .maxCPU = 0, .maxHuman = 10, .minlevel = 5},
      .positions = {4, 5},
      .gfx = {.cut = ArtCut::bottom},
      .description =
          [](const Card&, bool) {
            return TextLines{TDescriptions::sticky(), tr("{removed:Remove} your hand."),
                             tr("Add a [card:hookShot] to your hand."), TDescriptions::remove()};
          },
      .hooks = {.onCardStart = removedWhenPlayed(),
                .onCardPlay = tradeHandForHookShot,
                .onRoundEnd = TActions::stickyStaysInHand},
  };
}

// This only uses the stacked card up. The zero cost itself comes from ownCardsAreFree in the
// onComputeCost hook of backdoorCut, so the two must name the same card type.
void freeNextAssist(Alerting& self, Participant& playingSide, Card& played, const Targets&) {
  TStack::discardFirst(self, playingSide, played, CardTypes::Assist, ClaimGroup::freeAssist);
}

Card backdoorCut() {
  return {
      .name = tr("Backdoor Cut", "basketball move"),
      .cardType = CardTypes::Action,
      .cost = 1,
      .ai = 81,
      .params = {draw(2)},
      .drop = {.tier = 3, .scope = Drop::team, .maxCPU = 3, .maxHuman = 10},
      .gfx = {.shotIsRight = true},
      .color = getCardTypeColor(CardTypes::Assist),
      .description =
          [](const Card& card, bool) {
            return TextLines{TDescriptions::draw(card.param(DRAW)), TDescriptions::stack(),
                             tr("Next {Assist:Assist} costs zero")};
          },
      .hooks = {.onCardStart = inOrder(TStack::onCardStart, freeNextAssist),
                .onCardPlay = TCardDraw::onCardPlay,
                .onComputeCost = ownCardsAreFree(CardTypes::Assist)},
  };
}

// Reads the length of the opponent's stack once, before the first card is planned, so the number
// of free throws is fixed at that moment. A stack of three plans three, each for its own random
// position, and an empty stack plans none.
void planTechnicalFreeThrows(Alerting& self, const Targets&) {
  for (int left = length(self.opponent().stack); left > 0; --left) {
    planCard(self, "technicalFreeThrow", randomPlayerPosition());
  }
}

// Each card in the opponent's stack is worth 10, up to 100: four cards rate 40, twelve rate 100.
// An empty stack rates 0, since planTechnicalFreeThrows would then plan nothing.
void rateIllegalDefense(Card& card, Game& game, Participant& side) {
  card.ai = std::min(10 * length(getOtherActor(game, side).stack), 100);
}

Card illegalDefense() {
  return {
      .name = tr("Illegal Defense", "basketball violation"),
      .cardType = CardTypes::Action,
      .cost = 0,
      .ai = 1,
      .drop = {.tier = 5, .scope = Drop::team, .maxCPU = 1, .maxHuman = 5, .minlevel = 6},
      .description =
          [](const Card&, bool) {
            return TextLines{tr("{plan:Plan} a [card:technicalFreeThrow] for each card in opponent "
                                "{stack:stack}."),
                             TDescriptions::remove()};
          },
      .hooks = {.onCardStart = removedWhenPlayed(), .onCardPlay = planTechnicalFreeThrows},
      .computeAI = guarded(rateIllegalDefense),
  };
}

// Here self.card is the stacked move and played is the card that triggered it. The copy goes to
// the end of the owner's hand and is animated from where the played card lies. shared_from_this
// requires that the played card is already owned by a shared pointer.
void clonePlayedCard(Alerting& self, Card& played) {
  activateCard(self.game, self.card, RowSide::left);
  createNewCard(self.game, self.cause(), self.actor, played, self.actor.hand, CardPosition::atEnd,
                /*addAnimation=*/true, played.position, played.shared_from_this());
}

// The rating is 0 only if both conditions hold: a signature move is already stacked and the side
// is level or behind. With one stacked and a lead of 1 it is 20, and with none stacked it is 20
// whatever the score.
void rateSignatureMove(Card& card, Game& game, Participant& side) {
  card.ai = holdsCard(side.stack, "signatureMove") && getLead(game, side) <= 0 ? 0 : 20;
}

// Cloning and clean-up are split over two hooks. clonePlayedCard runs from the stack when a card
// starts, and removeUsed follows in onCardEnd, so the stacked card is still in place while the
// copy is made.
Card signatureMove() {
  return {
      .name = tr("Signature Move", "the move that a player is known for"),
      .cardType = CardTypes::Action,
      .cost = 1,
      .ai = 20,
      .drop = {.tier = 2, .scope = Drop::both, .maxCPU = 0, .maxHuman = 1},
      .description =
          [](const Card&, bool) {
            return TextLines{TDescriptions::stack(),
                             tr("{clone:Clone} the next card you play into your hand."),
                             TDescriptions::remove()};
          },
      .hooks = {.onCardStart = inOrder(TStack::onCardStart, fromStack(clonePlayedCard)),
                .onCardEnd = TStack::removeUsed},
      .computeAI = guarded(rateSignatureMove),
  };
}

// Works on the hand as it is when called. Crossover therefore runs it after pullShots, so that
// shots just pulled get the discount too. The loop walks the live hand, so nothing called inside
// it may add or remove cards.
void makeShotsInHandCheaper(Alerting& self, const Targets&) {
  for (const CardPtr& card : self.actor.hand) {
    if (card->is(CardTypes::Shot)) reduceCostThisTurn(*card, 3);
  }
}

// Counts only shots that still cost something this turn, because a shot that is already free gains
// nothing from the discount.
void rateCrossover(Card& card, Game& game, Participant& side) {
  const int shotsToPayFor = side.hand.countMatching(
      [](const Card& held) { return held.is(CardTypes::Shot) && held.costThisTurn > 0; });
  if (shotsToPayFor > 1) {
    // With two or more such shots the time left decides: 31 seconds give 210, while 30 or fewer
    // give 99.
    card.ai = getSecondsLeftInPeriod(game) > 30 ? 210 : 99;
  } else {
    // One paid shot or none is treated alike, as a modest 40.
    card.ai = 40;
  }
}

Card crossover() {
  return {
      .name = tr("Crossover", "basketball dribble"),
      .cardType = CardTypes::Action,
      .cost = 3,
      .ai = 99,
      .params = {draw(1)},
      .drop = {.tier = 1,
               .scope = Drop::both,
               .maxCPU = TCardDraw::mutexStickyShots(3),
               .maxHuman = 2},
      .positions = {1, 2, 3},
      .description =
          [](const Card& card, bool) {
            return TextLines{pullShotsLine(card),
                             tr("Reduce cost of all {Shot:Shots} in your hand by 3 this turn.")};
          },
      .hooks = {.onCardPlay = inOrder(pullShots, makeShotsInHandCheaper)},
      .computeAI = guarded(rateCrossover),
  };
}

// The discount is handed to the pull as a callback, so it reaches just the pulled cards and leaves
// the rest of the hand at its old cost. Shot and assist are pulled separately, one of each, so two
// cards of one type cannot fill both places.
void pullCheaperShotAndAssist(Alerting& self, const Targets&) {
  const auto isAssist = [](const Card& card) { return card.is(CardTypes::Assist); };
  const auto discount = [](Game&, Participant&, Pile&, Card& card) { reduceCostThisTurn(card, 1); };
  TCardDraw::pullIntoHand(self, 1, TFilter::isShot, discount);
  TCardDraw::pullIntoHand(self, 1, isAssist, discount);
}

Card drive() {
  return {
      .name = tr("Drive", "dribbling hard to the basket"),
      .cardType = CardTypes::Action,
      .cost = 1,
      .ai = 100,
      .params = {pull(1)},
      .drop = {.tier = 4, .scope = Drop::both, .maxCPU = 4, .maxHuman = 10},
      .description =
          [](const Card&, bool) {
            return TextLines{
                tr("{pull:Pull} a {Shot:Shot} and an {Assist:Assist} and reduce their cost by 1 "
                   "this turn")};
          },
      .hooks = {.onCardPlay = pullCheaperShotAndAssist},
  };
}

void discardFirstOfOpponentStack(Alerting& self, const Targets&) {
  discardFromOpponentStack(self, isNotInList(nullptr));
}

// Looks only at the front of the opponent's stack, because that is the card this move is meant to
// discard. A strong card further back does not raise the rating.
void rateUpAndUnder(Card& card, Game& game, Participant& side) {
  const Participant& opponent = getOtherActor(game, side);
  // Must come before front() is read, as an empty stack has no first card.
  if (opponent.stack.empty()) {
    card.ai = idlePriority(game, side);
    return;
  }
  const Card& first = *opponent.stack.front();
  // Three kinds of card count as a threat at once. Coast to Coast does so only when there is
  // enough stamina to carry over: with 10 it rates 99, with 9 it rates 30.
  const bool isThreat = first.is(CardTypes::Team) || first.is("block") || first.is("zoneDefense") ||
                        (first.is("coastToCoast") && opponent.energyCurrent > 9);
  card.ai = isThreat ? 99 : 30;
}

Card upAndUnder() {
  return {
      .name = tr("Up and Under", "basketball move"),
      .cardType = CardTypes::Action,
      .cost = 2,
      .ai = 99,
      .drop = {.tier = 1, .scope = Drop::team, .maxCPU = 1, .maxHuman = 5, .minlevel = 2},
      .gfx = {.cut = ArtCut::bottom},
      .description =
          [](const Card&, bool) {
            return TextLines{tr("{discard:Discard} the first card in opponent stack.")};
          },
      .hooks = {.onCardPlay = discardFirstOfOpponentStack},
      .computeAI = guarded(rateUpAndUnder),
  };
}

Card pumpFake() {
  return {
      .name = tr("Pump Fake", "pretending to shoot"),
      .cardType = CardTypes::Action,
      .cost = 1,
      .ai = 99,
      .params = {draw(1)},
      .drop = {.tier = 3, .scope = Drop::both, .maxCPU = 1, .maxHuman = 5},
      .gfx = {.shotIsRight = true},
      .description =
          [](const Card& card, bool) {
            return TextLines{TDescriptions::draw(card.param(DRAW)), discardOpponentDefenseLine()};
          },
      .hooks = {.onCardPlay = inOrder(TCardDraw::onCardPlay, discardOpponentDefense)},
      .computeAI = TStack::unstackOpponentDefense,
  };
}

// Works in two steps: it collects the stoppable shots with their places, then changes one picked
// at random. A hand without such a shot is left untouched.
void makeRandomShotUnstoppable(Alerting& self, const Targets&) {
  const Pile& hand = self.actor.hand;
  // A replaced filter may change the hand, so each shot is held with the place it was found at.
  std::vector<std::pair<Index, CardPtr>> stoppable;
  // The size is read again on each pass, so a hand that shrinks while the filter runs is not
  // indexed past its end.
  for (Index index; index < hand.size(); ++index) {
    const CardPtr card = hand[index];
    if (TFilter::isStoppableShot(index, *card)) stoppable.emplace_back(index, card);
  }
  // There must be at least one entry for randomElement to choose from.
  if (stoppable.empty()) return;

  const auto& [chosen, chosenShot] = randomElement(stoppable);
  Card& shot = *chosenShot;
  // The flag is set with temporaryFlag, unlike the lasting upgrade that eurostep gives. It is set
  // before the view is told that the description changed.
  shot.setParam(unstoppable(temporaryFlag));
  // The side depends on where the shot lies relative to the played card: a shot at 1 with the
  // played card at 3 passes true, a shot at 4 passes false. If the played card is no longer in the
  // hand, the comparison is with 0 and gives false.
  activateCard(self.game, shot, leftIf(chosen < hand.find(self.card).value_or(0)));
  matchView().descriptionChanged(shot, Showing::queued);
}

// Uses the same filter as makeRandomShotUnstoppable, so the rating is 0 exactly when no shot in
// the hand passes it and playing the card would change nothing.
void rateStepback(Card& card, Game&, Participant& side) {
  card.ai = side.hand.findFirst(TFilter::isStoppableShot) ? 90 : 0;
}

Card stepback() {
  return {
      .name = tr("Stepback", "basketball move"),
      .cardType = CardTypes::Action,
      .cost = 2,
      .ai = 0,
      .drop = {.tier = 2, .scope = Drop::both, .maxCPU = 3, .maxHuman = 3},
      .gfx = {.shotIsRight = true},
      .description =
          [](const Card&, bool) {
            return TextLines{
                tr("Make a random {Shot:Shot} in your hand {unstoppable:unstoppable} this match."),
                TDescriptions::remove()};
          },
      .hooks = {.onCardStart = removedWhenPlayed(), .onCardPlay = makeRandomShotUnstoppable},
      .computeAI = guarded(rateStepback),
  };
}

// A card that is not a two-pointer returns before anything happens, so the stacked eurostep keeps
// waiting for a later one. That is why removeUsed is called here, after the upgrade, and not from
// an onCardEnd hook as in signatureMove.
void makeTwoPointerUnstoppableForGood(Alerting& self, Card& played) {
  if (!TFilter::is2P({}, played)) return;
  activateCard(self.game, self.card, RowSide::left);
  bumpPlayedCard(played, [&] {
    // The change is made on the lambda's own parameter, not on the captured card, so it applies to
    // whichever card permanentCardUpgrade passes in.
    permanentCardUpgrade(played, self.actor, [](Card& shot) { shot.setParam(unstoppable()); });
    matchView().descriptionChanged(played, Showing::queued);
  });
  TStack::removeUsed(self, self.actor, played, {});
}

// The card has a different end depending on where it is: destroyIfHeld deals with it at the end of
// the turn if it is still in the hand, while a stacked one leaves through
// makeTwoPointerUnstoppableForGood.
Card eurostep() {
  return {
      .name = tr("Eurostep", "basketball move"),
      .cardType = CardTypes::Action,
      .cost = 1,
      .ai = 82,
      .drop = {.tier = 2, .scope = Drop::both, .maxCPU = 0, .maxHuman = 2},
      .description =
          [](const Card&, bool) {
            return TextLines{TDescriptions::destroyIfHeld(), TDescriptions::stack(),
                             tr("Your next {deuce:2P} {Shot:Shot} becomes permanently "
                                "{unstoppable:Unstoppable}"),
                             TDescriptions::remove()};
          },
      .hooks = {.onCardStart =
                    inOrder(TStack::onCardStart, fromStack(makeTwoPointerUnstoppableForGood)),
                .onTurnEnd = TActions::destroyIfHeld},
  };
}

}  // namespace

// The ids are plain strings that must match the lookups elsewhere, such as "signatureMove" in
// rateSignatureMove. A renamed id has to be changed in both places, as the compiler does not
// notice a mismatch.
void addAttackingActions() {
  addEntries({
      {"ballhog", ballhog},
      {"postup", postup},
      {"backdoorCut", backdoorCut},
      {"illegalDefense", illegalDefense},
      {"signatureMove", signatureMove},
      {"crossover", crossover},
      {"drive", drive},
      {"upAndUnder", upAndUnder},
      {"pumpFake", pumpFake},
      {"stepback", stepback},
      {"eurostep", eurostep},
  });
}

}  // namespace marrowick
