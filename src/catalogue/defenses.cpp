// Most defences are stacked, and act on the opponent's plays and costs until they are used up.

#include <algorithm>

#include "catalogue/effects.h"
#include "catalogue/entries.h"
#include "rules/match/sounds.h"

namespace marrowick {
namespace {

using namespace Param;

// There is no test for being stacked and none that excludes this card. Playing Box and One
// therefore counts as the turn's first defense itself, and a second defense in that same turn
// keeps its price.
void noteDefensePlayed(Alerting& self, Participant& playingSide, Card& played, const Targets&) {
  if (self.isOwner(playingSide) && played.is(CardTypes::Defense)) {
    self.card.state.defensePlayedThisTurn = true;
  }
}

// Clears the mark when the owner's turn starts. The opponent's turn leaves it alone.
void awaitFirstDefense(Alerting& self, Participant& whoseTurn) {
  if (self.isOwner(whoseTurn)) self.card.state.defensePlayedThisTurn = false;
}

// Adds one condition to ownCardsAreFree, which still checks that this card is stacked and that the
// priced card is a held defense of the owner. The inner hook is built once and kept in the
// capture.
CostHook firstDefenseIsFree() {
  return [makeFree = ownCardsAreFree(CardTypes::Defense)](Alerting& self, Alerting& priced) {
    // A state without the mark counts as no defense played yet, so the discount applies.
    if (!self.card.state.defensePlayedThisTurn.value_or(false)) makeFree(self, priced);
  };
}

// Three hooks share the mark in .state. The turn start clears it, the first defense played sets
// it, and the cost hook reads it. With two held defenses costing 1 and 3, both are priced at 0
// until one is played, after which the other is back to its own price.
Card boxAndOne() {
  return {
      .name = tr("Box and One", "basketball defense"),
      .cardType = CardTypes::Defense,
      .cost = 3,
      .ai = 99,
      .drop = {.tier = 3, .scope = Drop::team, .maxCPU = 1, .maxHuman = 1},
      .gfx = {.shotIsRight = true},
      .state = {.defensePlayedThisTurn = false},
      .description =
          [](const Card&, bool) {
            return TextLines{TDescriptions::stack(),
                             tr("The first {Defense:Defense} card you play each turn is free")};
          },
      .hooks = {.onTurnStart = awaitFirstDefense,
                .onCardStart = inOrder(TStack::onCardStart, noteDefensePlayed),
                .onComputeCost = firstDefenseIsFree()},
  };
}

// The new rebound is created before the owner's cards are gone through, so that it can be made
// instant together with the older ones. The filter compares with the catalogue entry, so it picks
// out rebounds by kind.
void planInstantRebound(Alerting& self, const Targets&) {
  planCard(self, "rebound", randomPlayerPosition());
  iterateActivePlayerCards(self, TFilter::isCard(cardEntry("rebound")),
                           TActions::instantUntilPlayed);
}

Card boxOut() {
  return {
      .name = tr("Box Out", "keeping an opponent from the rebound"),
      .cardType = CardTypes::Defense,
      .cost = 1,
      .ai = 95,
      .drop = {.tier = 4, .scope = Drop::both, .maxCPU = 1, .maxHuman = 2, .minlevel = 4},
      .positions = {3, 4, 5},
      .gfx = {.shotIsRight = true},
      .description =
          [](const Card&, bool) {
            return TextLines{
                tr("{plan:Plan} a [card:rebound]"),
                tr("Make all your [card:rebound] cards {instant:Instant} until played."),
                TDescriptions::removeIfHeld()};
          },
      .hooks = {.onCardPlay = planInstantRebound, .onTurnEnd = TActions::removeIfHeld},
  };
}

// The fast break belongs to the team as a whole, so it gets teamPosition where other prepared
// cards get a random player.
void prepareFastBreak(Alerting& self, const Targets&) {
  prepareCard(self, "fastBreak", teamPosition);
}

// The steal is credited through creditOwnStatistic, which calls the onUpdateStats hook set below.
// Removing either one loses the statistic. The burden is spread over three hooks that belong
// together: playing the card, the end of the turn and the computing of its cost.
Card steal() {
  return {
      .name = tr("Steal", "taking the ball from the opponent"),
      .cardType = CardTypes::Defense,
      .cost = 1,
      .ai = 75,
      .params = {burden(1)},
      .drop = {.tier = 5, .scope = Drop::both, .maxCPU = 2, .maxHuman = 10},
      .burden = 0,
      .description =
          [](const Card& card, bool) {
            return TextLines{tr("{prepare:Prepare} a [card:fastBreak]"),
                             TDescriptions::burden(card.param(BURDEN))};
          },
      .hooks = {.onCardPlay = inOrder(prepareFastBreak, TBurden::onCardPlay, creditOwnStatistic),
                .onTurnEnd = TBurden::onTurnEnd,
                .onComputeCost = TBurden::onComputeCost,
                .onUpdateStats = TStats::steal},
  };
}

void forceBrick(Alerting& self, const Targets&) {
  TActions::force(self, cardEntry("brick"));
}

Card doubleTeam() {
  return {
      .name = tr("Double Team", "two defenders on one player"),
      .cardType = CardTypes::Defense,
      .cost = 2,
      .ai = 85,
      .drop = {.tier = 1, .scope = Drop::team, .maxCPU = 1, .maxHuman = 1},
      .description =
          [](const Card&, bool) {
            return TextLines{tr("{force:Force} a [card:brick]."), TDescriptions::removeIfHeld()};
          },
      .hooks = {.onCardPlay = forceBrick, .onTurnEnd = TActions::removeIfHeld},
  };
}

// Playing this card gives no stamina, because fromStackWhenOwnerPlays skips the card's own play.
// Once it is stacked, the owner's next defense gives 1, and a second copy of this card counts as
// such a defense.
Card fullCourtPressure() {
  return {
      .name = tr("Full Court Pressure", "basketball defense"),
      .cardType = CardTypes::Defense,
      .cost = 3,
      .ai = 85,
      .params = {energy(1)},
      .drop = {.tier = 2, .scope = Drop::team, .maxCPU = 1, .maxHuman = 1},
      .description =
          [](const Card& card, bool) {
            return TextLines{
                TDescriptions::stack(),
                nf(card.param(ENERGY),
                   "+# {stamina:Stamina} [gfx:NRG] when you play a {Defense:Defense}.",
                   "+# {stamina:Stamina} [gfx:NRG] when you play a {Defense:Defense}.")};
          },
      .hooks = {.onCardStart =
                    inOrder(TStack::onCardStart,
                            fromStackWhenOwnerPlays(CardTypes::Defense, TEnergy::onCardPlay))},
  };
}

// The condition does the work: discardFromOpponentStack removes the first stacked assist and
// answers true. The violation is forced only when it found none, so one play has one of the two
// results.
void deflectAssistOrForceViolation(Alerting& self, const Targets&) {
  if (!discardFromOpponentStack(self, TFilter::isType(CardTypes::Assist))) {
    TActions::force(self, cardEntry("shotclockViolation"));
  }
}

Card deflection() {
  return {
      .name = tr("Deflection", "knocking a pass off its course"),
      .cardType = CardTypes::Defense,
      .cost = 0,
      .ai = 22,
      .drop = {.tier = 5, .scope = Drop::both, .maxCPU = 2, .maxHuman = 3},
      .gfx = {.cut = ArtCut::bottom},
      .description =
          [](const Card&, bool) {
            return TextLines{
                tr("{discard:Discard} a {stack:stacked} opponent {Assist:Assist} or {force:Force} "
                   "a [card:shotclockViolation] if none")};
          },
      .hooks = {.onCardPlay = deflectAssistOrForceViolation},
  };
}

// Makes no exception for the card that calls it, so it has to run before that card is stacked.
void discardOwnDefenses(Alerting& self, const Targets&) {
  discardPlayerStack(self, TFilter::isType(CardTypes::Defense));
}

// The order in onCardStart matters. The old defenses are discarded first and this card is stacked
// second; the other way round it would be among the defenses it discards. The whenPlayed wrapper
// keeps later plays from clearing the stack again.
Card perimeterDefense() {
  return {
      .name = tr("Perimeter Defense", "basketball defense"),
      .cardType = CardTypes::Defense,
      .cost = 4,
      .ai = 92,
      .drop = {.tier = 4,
               .scope = Drop::team,
               .maxCPU = TCardDraw::mutexClearingStack(),
               .maxHuman = 1,
               .minlevel = 2},
      .description =
          [](const Card&, bool) {
            // The 3P and the +2 are fixed parts of this text, not parameters, so they must be kept
            // equal to the arguments of opponentShotsCostMore below.
            return TextLines{tr("{discard:Discard} your {stack:stacked} {Defense:Defenses}."),
                             TDescriptions::stack(), tr("Opponent {trey:3P} {Shot:Shots} cost +2")};
          },
      .hooks = {.onCardStart = inOrder(whenPlayed(discardOwnDefenses), TStack::onCardStart),
                .onComputeCost = opponentShotsCostMore(3, 2)},
  };
}

// Stacks the card from onCardPlay. TStack::onCardStart expects a playing side and a played card,
// so the owner and the card itself are passed for them.
void goToStack(Alerting& self, const Targets& targets) {
  TStack::onCardStart(self, self.actor, self.card, targets);
}

// Here onCardStart is taken up by the reaction to other defenses, and the card reaches the stack
// later, through goToStack in onCardPlay. Its own play draws nothing, since the reaction requires
// a stacked card and a different one being played.
Card zoneDefense() {
  return {
      .name = tr("Zone Defense", "basketball defense"),
      .cardType = CardTypes::Defense,
      .cost = 5,
      .ai = 50,
      .params = {draw(1)},
      .drop = {.tier = 1,
               .scope = Drop::team,
               .maxCPU = TCardDraw::mutexClearingStack(),
               .maxHuman = 1},
      .isPassiveEffect = true,
      .description =
          [](const Card& card, bool) {
            return TextLines{
                TDescriptions::stack(),
                nf(card.param(DRAW), "Whenever you play a {Defense:Defense}, draw # card",
                   "Whenever you play a {Defense:Defense}, draw # cards")};
          },
      .hooks = {.onCardStart = fromStackWhenOwnerPlays(CardTypes::Defense, TCardDraw::onCardPlay),
                .onCardPlay = goToStack},
  };
}

// Returns at the end of the owner's own turn, so the card outlasts the turn in which it was played
// and stays through the opponent's turn that follows. A copy in the hand or in another pile is
// left where it is.
void discardAfterOpponentTurn(Alerting& self, Participant& whoseTurn) {
  if (!self.isStacked() || self.isOwner(whoseTurn)) return;
  Participant& owner = self.actor;
  moveCard(self.game, whoseTurn, owner, self.card, &owner.stack, owner.discardPile,
           CardPosition::atEnd, Notify::no);
}

// The surcharge of 3 goes to shots worth 2 points, so an opponent's two-pointer costing 1 costs 4.
// As in Perimeter Defense, the numbers in the text are written out and must follow the arguments
// of the cost hook.
Card clogThePaint() {
  return {
      .name = tr("Clog the Paint", "crowding the area under the basket"),
      .cardType = CardTypes::Defense,
      .cost = 0,
      .ai = 66,
      .drop = {.tier = 6, .scope = Drop::team, .maxCPU = 2, .maxHuman = 5},
      .description =
          [](const Card&, bool) {
            return TextLines{TDescriptions::stack(),
                             tr("Opponent {deuce:2P} {Shot:Shots} cost +3. {discard:Discard} at "
                                "end of opponent turn")};
          },
      .hooks = {.onCardStart = TStack::onCardStart,
                .onTurnEnd = discardAfterOpponentTurn,
                .onComputeCost = opponentShotsCostMore(2, 3)},
  };
}

// For a shot that cannot be blocked it returns a default outcome before anything is shown, so
// there is no noise and no statistic. Otherwise it shows the card and the block, then applies
// noise and credit, and asks for the shot to be stopped and this card to be discarded.
BlockOutcome blockShot(Alerting& self, Card& shot, bool canBlock, int /*shotPoints*/) {
  if (!canBlock) return {};
  activateCard(self.game, self.card, RowSide::left);
  matchView().shotBlocked(self.card, shot);
  TNoise::onCardPlay(self, {});
  creditOwnStatistic(self, {});
  return {.block = true, .discard = true};
}

// The noise of 5 and the block statistic are not tied to playing the card. Both wait until
// blockShot succeeds, which is why there is no onCardPlay here.
Card block() {
  return {
      .name = tr("Block", "stopping a basketball shot"),
      .cardType = CardTypes::Defense,
      .cost = 1,
      .ai = 40,
      .params = {noise(5)},
      .drop = {.tier = 1, .scope = Drop::both, .maxCPU = 1, .maxHuman = 1},
      .gfx = {.shotIsRight = true, .cut = ArtCut::bottom},
      .description =
          [](const Card& card, bool) {
            return TextLines{TDescriptions::stack(),
                             tr("Prevent the next opponent {Shot:Shot} from scoring."),
                             TDescriptions::noiseIfSuccess(card.param(NOISE))};
          },
      .hooks = {.onCardStart = TStackedBlock::onCardStart,
                .onBlock = blockShot,
                .onUpdateStats = TStats::block},
  };
}

// The shooter is the opponent of this card's owner. The new card goes to the end of the shooter's
// hand and takes over the shot's position, so it belongs to the same player who was fouled.
void awardToShooter(Alerting& self, std::string_view id, const Card& shot) {
  Participant& shooter = self.opponent();
  createNewCard(self.game, self.cause(), shooter, cardEntry(id), shooter.hand, CardPosition::atEnd,
                /*addAnimation=*/true, shot.position, fromNothing);
}

// The foul is counted before canBlock is looked at, so it costs the defender a foul whether or not
// the shot is stopped. The count is capped at foulLimit. A side that has reached the limit stays
// there, and its later fouls on blockable shots give free throws too.
BlockOutcome foulShot(Alerting& self, Card& shot, bool canBlock, int shotPoints) {
  activateCard(self.game, self.card, RowSide::left);
  self.actor.fouls = std::min(self.actor.fouls + 1, foulLimit);
  matchView().foulsChanged(self.actor);

  // The shot goes on, as .block is false, and the shooter gets one and-one card. Returning here
  // means that no free throws are added, even at the foul limit.
  if (!canBlock) {
    matchView().cameraShaken(CameraShake::small);
    crowdSfx("07-whistle3clean.wav");
    self.game.action.addedAndOne = true;
    awardToShooter(self, "andOne", shot);
    return {.block = false, .discard = true};
  }

  matchView().shotFouled(self.card, shot);
  // Testing for equality is enough because the count was capped above. The foul that reaches the
  // limit already counts: stopping a three-pointer then gives three free throw cards. Below the
  // limit the shot is stopped and the shooter gets nothing.
  if (self.actor.fouls == foulLimit) {
    self.game.action.addedFreeThrows = true;
    for (int left = shotPoints; left > 0; --left) awardToShooter(self, "freeThrow", shot);
  }
  return {.block = true, .discard = true};
}

Card foul() {
  return {
      .name = tr("Foul", "basketball foul"),
      .cardType = CardTypes::Defense,
      .cost = 0,
      .ai = 30,
      .params = {instant()},
      .drop = {.tier = 7, .scope = Drop::team, .maxCPU = 3, .maxHuman = 3},
      .gfx = {.cut = ArtCut::bottom},
      .description =
          [](const Card&, bool) {
            return TextLines{TDescriptions::stack(), tr("{foul:Foul} the next opponent Shot")};
          },
      .hooks = {.onCardStart = TStackedBlock::onCardStart, .onBlock = foulShot},
  };
}

}  // namespace

// Ids such as "block" and "foul" are the keys under which these cards enter the catalogue. The
// defenses are added after the other card types, which matters to the computer's copy limits that
// exclude earlier cards.
void addDefenses() {
  addEntries({
      {"boxAndOne", boxAndOne},
      {"boxOut", boxOut},
      {"steal", steal},
      {"doubleTeam", doubleTeam},
      {"fullCourtPressure", fullCourtPressure},
      {"deflection", deflection},
      {"perimeterDefense", perimeterDefense},
      {"zoneDefense", zoneDefense},
      {"clogThePaint", clogThePaint},
      {"block", block},
      {"foul", foul},
  });
}

}  // namespace marrowick
