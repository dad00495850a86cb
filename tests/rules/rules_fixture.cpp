/*
 * Fills the catalogue with a few cards built from the rule templates, each of which shows one
 * mechanism: shots, a stacked block, a stacked assist, an instant and a card that asks for a
 * choice. The constructor sends each through define(), which completes what the entry leaves open,
 * so a test may add its own cards the same way before it arranges a position.
 */
#include "rules_fixture.h"

#include "rules/play/computer.h"
#include "rules/templates/card_draw.h"
#include "rules/templates/shooting.h"
#include "rules/templates/stacking.h"

namespace marrowick {
namespace {

Card shot(int points) {
  return {.cardType = CardTypes::Shot,
          .cost = points,
          .params = {Param::points(points)},
          .drop = {.tier = 5, .scope = Drop::player, .maxCPU = 9, .maxHuman = 9},
          .hooks = {.onCardStart = TShoot::onCardStart, .onCardPlay = TShoot::onCardPlay},
          .computeAI = TShoot::computeAI(60)};
}

BlockOutcome blockIfPossible(Alerting&, Card&, bool canBlock, int) {
  return {.block = canBlock, .discard = canBlock};
}

// Discards one stacked card for a shot. The claim group lets several passes on the stack share
// that claim, so one shot does not use them all up.
void claimShot(Alerting& alerting, Participant& side, Card& played, const Targets&) {
  TStack::discardFirst(alerting, side, played, CardTypes::Shot, ClaimGroup::passes);
}

void searchDrawPile(Alerting& alerting, const Targets&) {
  Participant& owner = alerting.actor;
  selectCards(alerting, owner, owner.drawPile, {}, TCardDraw::aiScoreToDrawBestCard(&alerting.card),
              TCardDraw::drawFromInvisiblePileIntoHand(alerting.game, owner.drawPile, owner));
}

}  // namespace

RulesFixture::RulesFixture() {
  define("team", {.cardType = CardTypes::Franchise,
                  .cost = -1,
                  .drop = {.tier = 9, .scope = Drop::never, .maxCPU = 0, .maxHuman = 0}});
  define("two", shot(2));
  define("three", shot(3));
  define("block",
         {.cardType = CardTypes::Defense,
          .hooks = {.onCardStart = TStackedBlock::onCardStart, .onBlock = blockIfPossible}});
  define("pass", {.cardType = CardTypes::Assist,
                  .hooks = {.onCardStart = inOrder(TStack::onCardStart, claimShot)}});
  define("filler", {});
  define("timeout", {.params = {Param::instant()}});
  define("search", {.hooks = {.onCardPlay = searchDrawPile}});
}

// Defaults go in just where a field still has its unset value. The drop is judged by its tier
// alone: a card that gives a tier must give the rest of its drop too.
Card& RulesFixture::define(const std::string& id, Card card) {
  card.name = id;
  card.setCost(card.cost);
  if (card.is(CardTypes::none)) card.cardType = CardTypes::Action;
  if (!card.computeAI) card.computeAI = defaultComputeAI(50);
  if (card.drop.tier == DropInfo::unset) {
    card.drop = {.tier = 1, .scope = Drop::team, .maxCPU = 9, .maxHuman = 9};
  }
  return cards().add(id, std::move(card));
}

}  // namespace marrowick
