/*
 * Moves cards from a side's draw pile into its hand. drawCards works out how many are due and
 * leaves the drawing to drawCardByCard, which refills an empty draw pile from the discards and
 * passes each card to cardIsDrawn. That function puts the card into the hand and then tells the
 * callback, the view and the cards in play.
 */
#include "rules/play/draws.h"

#include "core/lists.h"
#include "core/random.h"
#include "core/scripting/moddable.h"
#include "rules/match/sounds.h"
#include "rules/play/dispatch.h"
#include "rules/play/gains.h"
#include "rules/play/timekeeping.h"
#include "rules/templates/card_draw.h"

namespace marrowick {
namespace {

/// Answers how many there were.
int pullStarters(Game& game, Participant& side) {
  constexpr int allOfThem = 9999;
  // No card is behind this pull, so the side stands in as its own card.
  Alerting alerting(game, side, side);
  return TCardDraw::pullIntoHand(alerting, allOfThem,
                                 [](const Card& card) { return card.param(Param::ESSENTIAL) > 0; });
}

}  // namespace

void drawCards(Game& game, Participant& actor) {
  MODDABLE(drawCards, game, actor);
  // A draw of 5 with the crowd's bonus makes 6; if 2 starters are pulled into the hand first, 4
  // are left to draw.
  int count = actor.drawCountNext + (hasCrowdDrawBonus(game, actor) ? 1 : 0);
  // Silences playCardDrawnSfxOnce for the whole draw, and must be cleared afterwards or later
  // draws stay silent too.
  game.blockDrawSfx = true;
  if (game.gameClock.secondsPassed == 0 || isEndOfQuarter(game)) count -= pullStarters(game, actor);
  if (count > 0) drawCardByCard(game, actor, count);
  game.blockDrawSfx = false;
}

void drawCardByCard(Game& game, Participant& side, int count, const DrawCallback& callback) {
  MODDABLE(drawCardByCard, game, side, count, callback);
  // The function captures locals by reference, so it must have run before cardsDrawing returns.
  matchView().cardsDrawing([&] {
    DrawSound sound;
    for (int drawn = 0; drawn < count; ++drawn) {
      if (side.drawPile.empty() && !side.discardPile.empty()) refillDrawPile(game, side);
      // Tested anew for each card, as hooks may have changed the hand or its limit. A draw pile
      // still empty here means the discards were empty as well.
      if (handIsFull(game, side) || side.drawPile.empty()) break;
      // This pointer keeps the card alive between leaving the pile and joining the hand.
      const CardPtr card = side.drawPile.front();
      side.drawPile.erase(side.drawPile.begin());
      playCardDrawnSfxOnce(sound, &game);
      cardIsDrawn(game, side, side.drawPile, *card, callback);
    }
  });
}

void refillDrawPile(Game& game, Participant& side) {
  MODDABLE(refillDrawPile, game, side);
  matchView().drawPileRefilling(side);
  side.drawPile.insert(side.drawPile.end(), side.discardPile.begin(), side.discardPile.end());
  side.discardPile.clear();
  shuffle(side.drawPile);
}

void cardIsDrawn(Game& game, Participant& side, Pile& sourcePile, Card& card,
                 const DrawCallback& callback) {
  MODDABLE(cardIsDrawn, game, side, sourcePile, card, callback);
  constexpr int costForAchievement = 20;
  // The caller must already have taken the card out of sourcePile; here the view is merely told.
  matchView().pileChanged(sourcePile, "cardIsDrawn");
  card.costThisTurn = card.cost;
  // Joins the hand before the callback and the hooks run, so both find it there.
  side.hand.add(card);
  if (card.is(CardTypes::Shot) && card.cost >= costForAchievement && side.isHuman()) {
    matchView().achieved("fire20");
  }
  if (callback) callback(game, side, sourcePile, card);
  matchView().cardDrawn(card, sourcePile);
  notifyCardMoved(game, &side, {}, side, card, &sourcePile, side.hand, {});
}

bool handIsFull(const Game& game, const Participant& side) {
  MODDABLE(handIsFull, game, side);
  const Card* played = game.action.playedCard.get();
  const bool holdsPlayed = played && side.hand.holds(*played);
  // A played card still in the hand does not count. With a limit of 10 and 10 cards including the
  // played one, 9 count, and there is room for one more.
  return length(side.hand) - (holdsPlayed ? 1 : 0) >= side.handSizeCurrent;
}

void playCardDrawnSfxOnce(DrawSound& flag, const Game* game) {
  MODDABLE(playCardDrawnSfxOnce, flag, game);
  // The flag lasts for one batch, so several cards drawn together make one sound. A blocked draw
  // leaves it unset.
  if (flag.played || gameOrCurrent(game).blockDrawSfx) return;
  sfx("WHOOSH_Fast_01_mono.wav");
  flag.played = true;
}

void describe(Fields<DrawSound>& fields) {
  fields.add("played", &DrawSound::played);
}

}  // namespace marrowick
