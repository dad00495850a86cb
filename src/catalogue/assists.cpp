// The passes and screens that set shots up.

#include "catalogue/effects.h"
#include "catalogue/entries.h"

namespace marrowick {
namespace {

using namespace Param;

// Adapts TStack::discardFirst to the shape of a start-of-play hook, fixing the card type to Shot
// and the claim group to passes. Lob Pass and Pass share it, so both make their claim on a played
// shot under the same group.
void assistNextShot(Alerting& self, Participant& playingSide, Card& played, const Targets&) {
  TStack::discardFirst(self, playingSide, played, CardTypes::Shot, ClaimGroup::passes);
}

PriorityRule ratePass(double whenNeeded, double otherwise) {
  return guarded([=](Card& card, Game& game, Participant& side) {
    TStack::assistIfNone(card, game, whenNeeded, otherwise, side);
  });
}

// Puts the dunk at the start of the owner's draw pile, under a randomly chosen player position.
void prepareDunk(Alerting& self, const Targets&) {
  prepareCard(self, "dunk", randomPlayerPosition());
}

// The free shot is not a change to any shot. While this pass is stacked, its cost hook sets the
// price of the owner's held shots to 0, and assistNextShot in onCardStart is what ends that.
// Stacking has to come first in the chain, since the cost hook does nothing until the card lies in
// the stack.
Card lobPass() {
  return {
      .name = tr("Lob Pass", "basketball pass"),
      .cardType = CardTypes::Assist,
      .cost = 1,
      .ai = 81,
      .drop = {.tier = 4, .scope = Drop::player, .maxCPU = 0, .maxHuman = 2, .minlevel = 3},
      .gfx = {.cut = ArtCut::bottom},
      .description =
          [](const Card&, bool) {
            return TextLines{tr("{prepare:Prepare} a [card:dunk]"), TDescriptions::stack(),
                             tr("Next {Shot:Shot} costs zero")};
          },
      .hooks = {.onCardStart = inOrder(TStack::onCardStart, assistNextShot),
                .onCardPlay = prepareDunk,
                .onComputeCost = ownCardsAreFree(CardTypes::Shot),
                .onUpdateStats = TStats::assist},
      .computeAI = ratePass(81, 30),
  };
}

// The start-of-play hook also runs for other cards, so the draw is wrapped in whenPlayed. Without
// that wrapper, the pass would draw again when later cards are played. The draw sits at the start
// of the play, ahead of the step that stacks the card.
Card pass() {
  return {
      .name = tr("Pass", "basketball pass"),
      .cardType = CardTypes::Assist,
      .cost = 1,
      .ai = 80,
      .params = {draw(1)},
      .drop = {.tier = 6, .scope = Drop::player, .maxCPU = 4, .maxHuman = 10},
      .gfx = {.shotIsRight = true, .cut = ArtCut::bottom},
      .description =
          [](const Card& card, bool) {
            return TextLines{TDescriptions::draw(card.param(DRAW)), TDescriptions::stack(),
                             tr("Next {Shot:Shot} costs zero")};
          },
      .hooks = {.onCardStart =
                    inOrder(whenPlayed(TCardDraw::onCardPlay), TStack::onCardStart, assistNextShot),
                .onComputeCost = ownCardsAreFree(CardTypes::Shot),
                .onUpdateStats = TStats::assist},
      .computeAI = ratePass(80, 10),
  };
}

void addCornerThree(Alerting& self, const Targets&) {
  createInHand(self, "cornerThree", randomPlayerPosition());
}

// This pass does not stack. At the start of its own play it is marked to return to the top of the
// draw pile, and the corner three is then added to the hand by onCardPlay.
Card skipPass() {
  return {
      .name = tr("Skip Pass", "basketball pass across the court"),
      .cardType = CardTypes::Assist,
      .cost = 1,
      .ai = 35,
      .drop = {.tier = 3,
               .scope = Drop::both,
               .maxCPU = TCardDraw::mutexStickyShots(2),
               .maxHuman = 3},
      .gfx = {.shotIsRight = true, .cut = ArtCut::bottom},
      .description =
          [](const Card&, bool) {
            return TextLines{tr("Place on top of draw pile."),
                             tr("Add a [card:cornerThree] to your hand."),
                             TDescriptions::removeIfHeld()};
          },
      .hooks = {.onCardStart = returnsToTopOfDrawPile(),
                .onCardPlay = addCornerThree,
                .onTurnEnd = TActions::removeIfHeld},
      .computeAI = TBurden::computeAI({.ai = 100, .ifCost = 4, .thenAI = 35}),
  };
}

// Runs through fromStack, so this card is stacked and the played card is another one of the same
// owner. The shot gets cheaper by MINUS, while this pass gets dearer by ADD, is boosted and leaves
// the stack. With an ADD of 1, a pass costing 1 costs 2 the next time.
void makeShotCheaperForGood(Alerting& self, Card& played) {
  // Any other card type leaves the pass in the stack, unchanged and still waiting for a shot.
  if (!played.is(CardTypes::Shot)) return;
  Participant& owner = self.actor;
  const int discount = self.card.param(MINUS);  // The boost only counts from the next time.
  raiseAllCosts(self.card, self.card.param(ADD));
  TActions::boost(self.game, owner, self.card);
  activateCard(self.game, self.card, RowSide::left);
  bumpPlayedCard(played, [&] {
    // The upgrade is passed as a function that lowers all three cost fields of the card it is
    // given. The view is told afterwards, so that it shows the reduced cost.
    permanentCardUpgrade(played, owner, [&](Card& shot) { reduceAllCosts(shot, discount); });
    matchView().costChanged(played);
  });
  // Leaving the stack is what limits the effect to one shot, because fromStack ignores a card that
  // is not stacked.
  moveCard(self.game, self.cause(), owner, self.card, &owner.stack, owner.discardPile,
           CardPosition::atEnd, Notify::no);
}

// There is no cost hook here, as the shot itself is rewritten by makeShotCheaperForGood. That
// reaction skips the play of the pass itself, so it can share onCardStart with the stacking step.
Card behindTheBackPass() {
  return {
      .name = tr("Behind the Back Pass", "basketball pass"),
      .cardType = CardTypes::Assist,
      .cost = 1,
      .ai = 60,
      .params = {entry(MINUS, createParamDraw(1)), entry(ADD, createParamNoise(1))},
      .drop = {.tier = 3, .scope = Drop::player, .maxCPU = 0, .maxHuman = 1, .minlevel = 2},
      .description =
          [](const Card& card, bool) {
            return TextLines{TDescriptions::destroyIfHeld(), TDescriptions::stack(),
                             withNumber(tr("Next {Shot:Shot} you play gets permanent -# cost"),
                                        card.param(MINUS)),
                             withNumber(tr("Cost +# and {boost:Boost}"), card.param(ADD))};
          },
      .hooks = {.onCardStart = inOrder(TStack::onCardStart, fromStack(makeShotCheaperForGood)),
                .onTurnEnd = TActions::destroyIfHeld},
  };
}

Card pickAndRoll() {
  return {
      .name = tr("Pick and Roll", "basketball play"),
      .cardType = CardTypes::Assist,
      .cost = 1,
      .ai = 60,
      .params = {draw(3)},
      .drop = {.tier = 3, .scope = Drop::player, .maxCPU = 0, .maxHuman = 1},
      .description =
          [](const Card& card, bool) {
            return TextLines{TDescriptions::sticky(), pullShotsLine(card)};
          },
      .hooks = {.onCardPlay = pullShots, .onRoundEnd = TActions::stickyStaysInHand},
  };
}

// Creates the cards one by one, so the player position is chosen anew for each. A NUM of zero or
// less creates none.
void prepareOpenThrees(Alerting& self, const Targets&) {
  for (int left = self.card.param(NUM); left > 0; --left) {
    prepareCard(self, "openThree", randomPlayerPosition());
  }
}

// NUM is boostable, so both the text and prepareOpenThrees read it from the card instead of
// assuming 1. The threes are prepared before the action cards are leveraged.
Card pickAndPop() {
  return {
      .name = tr("Pick and Pop", "basketball play"),
      .cardType = CardTypes::Assist,
      .cost = 1,
      .ai = 0,
      .params = {boostable(NUM, 1), leverage(2)},
      .drop = {.tier = 3, .scope = Drop::both, .maxCPU = 0, .maxHuman = 3, .minlevel = 5},
      .description =
          [](const Card& card, bool) {
            return TextLines{nf(card.param(NUM), "{prepare:Prepare} # [card:openThree]",
                                "{prepare:Prepare} # [card:openThree] cards"),
                             nf(card.param(LEVERAGE), "{leverage:Leverage} # {Action:Action}",
                                "{leverage:Leverage} # {Action:Actions}"),
                             TDescriptions::removeIfHeld()};
          },
      .hooks = {.onCardPlay = inOrder(prepareOpenThrees, leverageCards(CardTypes::Action)),
                .onTurnEnd = TActions::removeIfHeld},
  };
}

// The two effects are independent: discardOpponentDefense ignores whether a defense was found, so
// the shots are pulled either way.
Card fullCourtPass() {
  return {
      .name = tr("Full Court Pass", "basketball pass"),
      .cardType = CardTypes::Assist,
      .cost = 1,
      .ai = 99,
      .params = {draw(1)},
      .drop = {.tier = 2, .scope = Drop::both, .maxCPU = 1, .maxHuman = 2},
      .description =
          [](const Card& card, bool) {
            return TextLines{discardOpponentDefenseLine(), pullShotsLine(card)};
          },
      .hooks = {.onCardPlay = inOrder(discardOpponentDefense, pullShots)},
      .computeAI = TStack::unstackOpponentDefense,
  };
}

}  // namespace

// Pairs each id with the function that builds its card. Texts and effects refer to cards by such
// ids, as in [card:dunk], so renaming one means changing those strings as well.
void addAssists() {
  addEntries({
      {"lobPass", lobPass},
      {"pass", pass},
      {"skipPass", skipPass},
      {"behindTheBackPass", behindTheBackPass},
      {"pickAndRoll", pickAndRoll},
      {"pickAndPop", pickAndPop},
      {"fullCourtPass", fullCourtPass},
  });
}

}  // namespace marrowick
