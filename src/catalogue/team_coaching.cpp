// Team cards that manage the shot clock, the costs, the stack and the deck itself.

#include <algorithm>

#include "catalogue/effects.h"
#include "catalogue/entries.h"
#include "core/lists.h"

namespace marrowick {
namespace {

using namespace Param;

// Playing it first adds to the shot clock and then leverages two Team cards, with the count taken
// from the card's LEVERAGE value.
Card coachChallenge() {
  return {
      .name = tr("Coach Challenge", "asking the referees to review a call"),
      .cardType = CardTypes::Team,
      .cost = 1,
      .ai = 0,
      .params = {instant(), shotclock(5), leverage(2)},
      .drop = {.tier = 4, .scope = Drop::team, .maxCPU = 0, .maxHuman = 2, .minlevel = 5},
      .description =
          [](const Card& card, bool) {
            return TextLines{TDescriptions::shotclock(card.param(SHOTCLOCK)),
                             nf(card.param(LEVERAGE), "{leverage:Leverage} # {Team:Team} card",
                                "{leverage:Leverage} # {Team:Team} cards"),
                             TDescriptions::remove()};
          },
      .hooks = {.onCardStart = removedWhenPlayed(),
                .onCardPlay = inOrder(addToShotClock, leverageCards(CardTypes::Team))},
  };
}

// The DRAW value says how many cards to pull, and the filter limits the pull to Hindrances.
void pullHindrances(Alerting& self, const Targets&) {
  TCardDraw::pullIntoHand(self, self.card.param(DRAW), TFilter::isHindrance);
}

// The pull comes before the leverage, so a Hindrance that was just pulled is already in hand when
// leverageCards runs. There is no TCardDraw::onCardPlay among the hooks, so draw(1) stands for the
// pull and not for an ordinary draw.
Card cleanup() {
  return {
      .name = tr("Cleanup", "getting rid of bad cards"),
      .cardType = CardTypes::Team,
      .cost = 1,
      .ai = 99,
      .params = {shotclock(5), draw(1), leverage(1)},
      .drop = {.tier = 3, .scope = Drop::team, .maxCPU = 0, .maxHuman = 1, .minlevel = 6},
      .description =
          [](const Card& card, bool) {
            return TextLines{
                TDescriptions::shotclock(card.param(SHOTCLOCK)),
                nf(card.param(DRAW), "{pull:Pull} # {Hindrance:Hindrance}",
                   "{pull:Pull} # {Hindrance:Hindrances}"),
                nf(card.param(LEVERAGE), "{leverage:Leverage} # {Hindrance:Hindrance}.",
                   "{leverage:Leverage} # {Hindrance:Hindrances}."),
                TDescriptions::remove()};
          },
      .hooks = {.onCardStart = removedWhenPlayed(),
                .onCardPlay =
                    inOrder(addToShotClock, pullHindrances, leverageCards(CardTypes::Hindrance))},
  };
}

// Sets the clock to the card's value, where addToShotClock would add it. The 14 on Kick Ball is
// therefore the new reading and not a bonus.
void restartShotClock(Alerting& self, const Targets&) {
  setShotClock(self.game, self.card.param(SHOTCLOCK));
}

// The priority rule is built from 85, so addEntries does not make one from the 999 in ai. The art
// is named as well, or addEntries would look for it under the card's own id.
Card kickBall() {
  return {
      .name = tr("Kick Ball", "basketball violation"),
      .cardType = CardTypes::Team,
      .cost = 1,
      .ai = 999,
      .params = {instant(), shotclock(14)},
      .drop = {.tier = 4, .scope = Drop::team, .maxCPU = 0, .maxHuman = 1, .minlevel = 5},
      .gfx = {.file = "cards/delayOfGame", .shotIsRight = true},
      .description =
          [](const Card& card, bool) {
            return TextLines{TDescriptions::sticky(),
                             nf(card.param(SHOTCLOCK), "Set {shotclock:Shotclock} to #",
                                "Set {shotclock:Shotclock} to #"),
                             TDescriptions::destroy()};
          },
      .hooks = {.onCardStart = destroyedWhenPlayed(),
                .onCardPlay = restartShotClock,
                .onRoundEnd = TActions::stickyStaysInHand},
      .computeAI = defaultComputeAI(85),
  };
}

// Like removePlayedCard among the Hindrances, but the card in play ends in the destroy pile. The
// stacked card is only lit up as the cause.
void destroyPlayedCard(Alerting& self, Card&) {
  activateCard(self.game, self.card, RowSide::left);
  upgradeDestination(self.game, self.actor, self.actor.destroyPile);
}

// There are two ways out. Once played, the card waits in the stack, destroys the next card and is
// then removed; if it is still in hand at the end of a turn, it is destroyed itself.
Card freeAgent() {
  return {
      .name = tr("Free Agent", "a player without a contract"),
      .cardType = CardTypes::Team,
      .cost = 1,
      .ai = 2,
      .drop = {.tier = 2, .scope = Drop::team, .maxCPU = 0, .maxHuman = 1, .minlevel = 2},
      .description =
          [](const Card&, bool) {
            return TextLines{TDescriptions::destroyIfHeld(), TDescriptions::stack(),
                             tr("{destroy:Destroy} the next card you play."),
                             TDescriptions::remove()};
          },
      .hooks = {.onCardStart = inOrder(TStack::onCardStart, fromStack(destroyPlayedCard)),
                .onCardEnd = TStack::removeUsed,
                .onTurnEnd = TActions::destroyIfHeld},
  };
}

// Spares its callers the wider callback of iterateActivePlayerCards. The empty filter leaves none
// of the visited cards out, and change is held by reference, which is enough while the walk runs
// inside this call.
void changeEveryCard(Alerting& self, const std::function<void(Card&)>& change) {
  iterateActivePlayerCards(self, {}, [&](Alerting&, Pile&, Card& card, RowSide) { change(card); });
}

void tradeDrawsForLowerCosts(Alerting& self, const Targets&) {
  Participant& owner = self.actor;
  // All three counters get the same number, so that none of them keeps the old one.
  owner.drawCount = owner.drawCountBattle = owner.drawCountNext = self.card.param(DRAW);
  matchView().drawCountChanged(owner);
  // A single pass when the card is played: it changes the cards it finds then, and a card created
  // later keeps its usual cost. With a NUM of 3, a card that costs 4 comes down to 1.
  changeEveryCard(self, [&](Card& card) { reduceAllCosts(card, self.card.param(NUM)); });
}

// The draw(4) is the new number of cards per turn, not an immediate draw, and so no draw hook is
// set. Boosting raises NUM and with it the cut in costs.
Card underdog() {
  return {
      .name = tr("Underdog", "the team that is expected to lose"),
      .cardType = CardTypes::Team,
      .cost = 7,
      .ai = 60,
      .params = {draw(4), boostable(NUM, 3)},
      .drop = {.tier = 1, .scope = Drop::team, .maxCPU = 0, .maxHuman = 1, .minlevel = 6},
      .isPassiveEffect = true,
      .description =
          [](const Card& card, bool) {
            return TextLines{
                withNumber(tr("Reduce cost of all your cards by #"), card.param(NUM)),
                nf(card.param(DRAW), "Draw # card per turn.", "Draw # cards per turn."),
                TDescriptions::remove()};
          },
      .hooks = {.onCardStart = removedWhenPlayed(), .onCardPlay = tradeDrawsForLowerCosts},
  };
}

// Shared by Jack of all Trades and Benchwarmer, so that the text shows the same NUM that
// thinDrawPile uses as its limit.
std::string thinDrawPileLine(const Card& card) {
  return nf(card.param(NUM), "{removed:Remove} up to # card from your draw pile.",
            "{removed:Remove} up to # cards from your draw pile.");
}

// Builds an effect for a card's onCardPlay hook. computerRemoves is captured by value, because the
// effect is run long after this call has returned.
Effect thinDrawPile(int computerRemoves) {
  return [computerRemoves](Alerting& self, const Targets&) {
    Participant& owner = self.actor;
    selectCards(self, owner, owner.drawPile,
                {.min = 0, .max = self.card.param(NUM), .computer = computerRemoves},
                TCardDraw::aiScoreToRemoveCard,
                TCardDraw::removeFromInvisiblePile(self, owner, owner.drawPile));
  };
}

// This works both ways: a card that costs 5 drops to 1, but a free card rises to 1.
void setAllCostsToOne(Alerting& self, const Targets&) {
  changeEveryCard(self, [](Card& card) { card.setCost(1); });
}

// Costs are set before the draw pile is thinned. The computer removes nothing here and profits
// only from the costs.
Card jackOfAllTrades() {
  return {
      .name = tr("Jack of all Trades", "a player who does everything"),
      .cardType = CardTypes::Team,
      .cost = 1,
      .ai = 65,
      .params = {boostable(NUM, 3)},
      .drop = {.tier = 1, .scope = Drop::team, .maxCPU = 0, .maxHuman = 1, .minlevel = 4},
      .description =
          [](const Card& card, bool) {
            return TextLines{tr("Set the cost of all your cards to 1."), thinDrawPileLine(card),
                             TDescriptions::remove()};
          },
      .hooks = {.onCardStart = removedWhenPlayed(),
                .onCardPlay = inOrder(setAllCostsToOne, thinDrawPile(/*computerRemoves=*/0))},
  };
}

// The art is named because its file is spelled with a capital W, which the path made from the id
// would not have. Here the computer removes one card, whatever NUM allows a player.
Card benchwarmer() {
  return {
      .name = tr("Benchwarmer", "a player who rarely plays"),
      .cardType = CardTypes::Team,
      .cost = 2,
      .ai = 100,
      .params = {essential(), boostable(NUM, 5)},
      .drop = {.tier = 3, .scope = Drop::team, .maxCPU = 0, .maxHuman = 1, .minlevel = 4},
      .gfx = {.file = "cards/benchWarmer"},
      .description =
          [](const Card& card, bool) {
            return TextLines{thinDrawPileLine(card), TDescriptions::remove()};
          },
      .hooks = {.onCardStart = removedWhenPlayed(),
                .onCardPlay = thinDrawPile(/*computerRemoves=*/1)},
  };
}

// Three stacked cards at 9 each give 27 stamina, and an empty stack gives none.
void gainStaminaForStack(Alerting& self, const Targets&) {
  gainStamina(self, self.card.param(ENERGY) * length(self.actor.stack));
}

// The rating is simply the size of the hand, so a hand of five gives 5. That is far below the
// shots, so the card tends to wait until they are played.
void rateTactics(Card& card, Game&, Participant& side) {
  card.ai = length(side.hand);
}

// The onCardStart hook also runs when other cards start, so whenPlayed limits the effect to this
// card's own play. The stamina has to be gained before onCardEnd, where the stack that it counts
// is discarded.
Card tactics() {
  return {
      .name = tr("Tactics", "the coach's plan"),
      .cardType = CardTypes::Team,
      .cost = 0,
      .ai = 1,
      .params = {energy(9), draw(1)},
      .drop = {.tier = 5,
               .scope = Drop::team,
               .maxCPU = TCardDraw::mutexClearingStack(),
               .maxHuman = 3,
               .minlevel = 3},
      .description =
          [](const Card& card, bool) {
            return TextLines{
                TDescriptions::draw(card.param(DRAW)),
                nf(card.param(ENERGY),
                   "+# {stamina:Stamina}[gfx:NRG] for each card in your {stack:stack}.",
                   "+# {stamina:Stamina}[gfx:NRG] for each card in your {stack:stack}."),
                tr("{discard:Discard} your {stack:stack}")};
          },
      .hooks = {.onCardStart = whenPlayed(inOrder(TCardDraw::onCardPlay, gainStaminaForStack)),
                .onCardEnd = TStack::discardPlayerStackAtEnd},
      .computeAI = guarded(rateTactics),
  };
}

// Two stacked cards mean six cards drawn with a DRAW of 3. With an empty stack the number is 0.
void drawForStack(Alerting& self, const Targets&) {
  drawCardByCard(self.game, self.actor, self.card.param(DRAW) * length(self.actor.stack));
}

void rateEmptyTheBench(Card& card, Game& game, Participant& side) {
  const int stacked = length(side.stack);
  // Tested first, because a stacked Hindrance is worth clearing away at any size of the stack.
  if (holdsType(side.stack, CardTypes::Hindrance)) {
    // This is the highest of the four possible results, yet still below the usual rating of a
    // shot.
    card.ai = 30;
  } else if (stacked >= 3 && stacked <= 6) {
    // From three to six stacked cards the rating equals their number, so a fuller stack makes the
    // card a little more urgent.
    card.ai = stacked;
  } else {
    // For a stack that is too small or too large, the card rates 0, or 1 in the last two minutes
    // of regulation time.
    card.ai = game.gameClock.regulationSecondsLeft() < 120 ? 1 : 0;
  }
}

// The draw happens in onCardPlay and the discard in onCardEnd; the other way round there would be
// nothing left to count. Being sticky, the card can stay in hand until the stack is worth it.
Card emptyTheBench() {
  return {
      .name = tr("Empty the Bench", "letting all the substitutes play"),
      .cardType = CardTypes::Team,
      .cost = 0,
      .ai = 0,
      .params = {draw(3)},
      .drop = {.tier = 4,
               .scope = Drop::team,
               .maxCPU = TCardDraw::mutexClearingStack(),
               .maxHuman = 3},
      .description =
          [](const Card& card, bool) {
            return TextLines{
                TDescriptions::sticky(),
                nf(card.param(DRAW), "Draw # card for each card in your {stack:stack}.",
                   "Draw # cards for each card in your {stack:stack}."),
                tr("{discard:Discard} your {stack:stack}"), TDescriptions::remove()};
          },
      .hooks = {.onCardStart = removedWhenPlayed(),
                .onCardPlay = drawForStack,
                .onCardEnd = TStack::discardPlayerStackAtEnd,
                .onRoundEnd = TActions::stickyStaysInHand},
      .computeAI = guarded(rateEmptyTheBench),
  };
}

/// Nothing for a card that is free already, or that only arises during a match.
std::optional<int> getWorthOfMakingFree(const Card& card) {
  if (card.cost <= 0 || card.drop.tier > highestOfferedTier) return std::nullopt;
  // The cost weighs three times as much as the tier. Underdog, at cost 7 and tier 1, is worth 20,
  // while a card at cost 1 and tier 5 is worth -2. Since the worth can be negative, no number is
  // free to mean "not worth it", hence the optional.
  return 3 * card.cost - card.drop.tier;
}

double scoreToMakeFree(Game&, Card& card, Participant&) {
  const std::optional<int> worth = getWorthOfMakingFree(card);
  if (!worth) return 0;
  // The 1000 keeps ordinary cards ahead of Hindrances even when their worth is negative: -2 still
  // gives 998 against 1. Cards without a worth score 0 and come last.
  return card.is(CardTypes::Hindrance) ? 1 : 1000 + *worth;
}

void pickCardToMakeFree(Alerting& self, const Targets&) {
  selectCards(self, self.actor, self.actor.drawPile, {}, scoreToMakeFree, [](const Pile& chosen) {
    // The cards are changed where they lie, through their pointers, so they stay in the draw pile
    // and are free once drawn. An empty choice changes nothing.
    for (const CardPtr& card : chosen) card->setCost(0);
  });
}

/// It is as urgent as the card that it would make free.
void rateMastermindCoach(Card& card, Game&, Participant& side) {
  // Stays 0 when the draw pile is empty or holds nothing but Hindrances and cards without a worth.
  card.ai = 0;
  std::optional<int> bestWorth;
  for (const CardPtr& candidate : side.drawPile) {
    const std::optional<int> worth = getWorthOfMakingFree(*candidate);
    // An empty optional is less than one with a value, so the first candidate that has a worth
    // wins even if it is negative, and one without never does. On a tie the earlier card stays.
    if (worth > bestWorth && !candidate->is(CardTypes::Hindrance)) {
      bestWorth = worth;
      // The candidate's own priority is taken over, not its worth, which serves only to choose it.
      card.ai = candidate->ai;
    }
  }
}

// The 80 is only a starting value, since rateMastermindCoach replaces it each time it runs.
Card mastermindCoach() {
  return {
      .name = tr("Mastermind Coach", "a brilliant coach"),
      .cardType = CardTypes::Team,
      .cost = 1,
      .ai = 80,
      .drop = {.tier = 2, .scope = Drop::team, .maxCPU = 2, .maxHuman = 5},
      .gfx = {.shotIsRight = true, .cut = ArtCut::bottom},
      .description =
          [](const Card&, bool) {
            return TextLines{tr("Select a card from your draw pile and set its cost to zero."),
                             TDescriptions::remove()};
          },
      .hooks = {.onCardStart = removedWhenPlayed(), .onCardPlay = pickCardToMakeFree},
      .computeAI = guarded(rateMastermindCoach),
  };
}

void pickFromRemovePile(Alerting& self, const Targets&) {
  pickIntoHand(self, self.actor.removePile);
}

// Looks for the highest priority in the side's remove pile. Hindrances are passed over, as nobody
// gains from fetching one back, and an empty pile gives 0.
void rateOldSchool(Card& card, Game&, Participant& side) {
  double best = 0;
  for (const CardPtr& removed : side.removePile) {
    if (!removed->is(CardTypes::Hindrance)) best = std::max(best, removed->ai);
  }
  // The cap stops cards with very high figures from carrying them over: a removed Technical Free
  // Throw at 500 counts as 100.
  card.ai = std::min(best, 100.0);
}

Card oldSchool() {
  return {
      .name = tr("Old School", "a traditional style of play"),
      .cardType = CardTypes::Team,
      .cost = 2,
      .ai = 80,
      .drop = {.tier = 3, .scope = Drop::team, .maxCPU = 0, .maxHuman = 1},
      .description =
          [](const Card&, bool) {
            return TextLines{tr("Select a {removed:removed} card to add to your hand."),
                             TDescriptions::remove()};
          },
      .hooks = {.onCardStart = removedWhenPlayed(), .onCardPlay = pickFromRemovePile},
      .computeAI = guarded(rateOldSchool),
  };
}

// The opponent is passed as the side whose cards are shown, while cloneIntoHand gets self.actor,
// who receives the copy. The deck is reached through a pointer that is dereferenced unchecked, so
// the opponent must have one by the time this is played.
void cloneFromOpponentDeck(Alerting& self, const Targets&) {
  Participant& opponent = self.opponent();
  selectCards(self, opponent, *opponent.deck, {}, TCardDraw::aiScoreToCloneCard,
              TCardDraw::cloneIntoHand(self.game, self.cause(), self.actor));
}

Card scouting() {
  return {
      .name = tr("Scouting", "studying the opponent"),
      .cardType = CardTypes::Team,
      .cost = 3,
      .ai = 73,
      .drop = {.tier = 3, .scope = Drop::team, .maxCPU = 0, .maxHuman = 1},
      .description =
          [](const Card&, bool) {
            return TextLines{tr("{clone:Clone} a card from opponent deck into your hand."),
                             TDescriptions::remove()};
          },
      .hooks = {.onCardStart = removedWhenPlayed(), .onCardPlay = cloneFromOpponentDeck},
  };
}

}  // namespace

// No definition here calls cardEntry or specialOf, so the entries can stand in any order.
void addCoachingTeamCards() {
  addEntries({
      {"coachChallenge", coachChallenge},
      {"cleanup", cleanup},
      {"kickBall", kickBall},
      {"freeAgent", freeAgent},
      {"underdog", underdog},
      {"jackOfAllTrades", jackOfAllTrades},
      {"benchwarmer", benchwarmer},
      {"tactics", tactics},
      {"emptyTheBench", emptyTheBench},
      {"mastermindCoach", mastermindCoach},
      {"oldSchool", oldSchool},
      {"scouting", scouting},
  });
}

}  // namespace marrowick
