/*
 * Keeps one selected card in the match screen's selectedCard and brings the layout, the tooltips
 * and the large figure into line with it. Pointer events arrive with a frame's actor, which
 * findCardFromOkvir turns into a card; keyboard focus comes in through focusActorCard. Whoever
 * changes selectedCard calls positionCards afterwards, so that the layout runs with the new
 * selection. createSilhouette has to run before a card is selected or deselected, as it makes the
 * figure that both fade.
 */
#include "match/table/selection.h"

#include "core/lists.h"
#include "core/scripting/moddable.h"
#include "engine/input/focus.h"
#include "engine/input/pointer.h"
#include "engine/scene/actors.h"
#include "engine/scene/transitions.h"
#include "match/match_screen.h"
#include "rules/play/dispatch.h"
#include "widgets/cards/card_hints.h"
#include "widgets/picture.h"

namespace marrowick {
namespace {

void select(Game& game, const Card& card) {
  matchScreen().selectedCard = card.actorID;
  positionCards(game, {});
}

/// The figure keeps clear of a long stack.
CardPlace silhouettePlace(int cardsInStack) {
  constexpr int longStack = 7;
  constexpr CardPlace usual{.position = {500, -50}, .scale = 1.75};
  constexpr CardPlace aside{.position = {660, -50}, .scale = 1.3};
  return cardsInStack < longStack ? usual : aside;
}

}  // namespace

Card* getCardFromOkvir(const Pile& pile, ActorId frame) {
  MODDABLE(getCardFromOkvir, pile, frame);
  const auto index = pile.findFirst([frame](const Card& card) { return card.okvirID == frame; });
  // Without the test of frame, noActor could match a card that has no frame. The pile goes on
  // owning the card that is returned.
  return frame && index ? pile[*index].get() : nullptr;
}

Card* findCardFromOkvir(const Game& game, ActorId frame) {
  MODDABLE(findCardFromOkvir, game, frame);
  if (!frame) return nullptr;
  for (Participant* side : {game.player.get(), game.enemy.get()}) {
    if (Card* held = getCardFromOkvir(side->hand, frame)) return held;
    if (Card* stacked = getCardFromOkvir(side->stack, frame)) return stacked;
    // A side is itself a Card, so its own frame yields the Participant, after its hand and stack
    // have been searched.
    if (side->okvirID == frame) return side;
  }
  return nullptr;
}

void onMouseInCard(const PointerEvent& event) {
  MODDABLE(onMouseInCard, event);
  Game& game = currentGame();
  const Card* card = findCardFromOkvir(game, event.actor);
  if (!card || card->actorID == matchScreen().selectedCard) return;
  rkAllTransitionsInstant();
  select(game, *card);
  // The closure holds the frame's id and not the card, so createCardHints looks the card up anew
  // and makes no tooltips if it is gone.
  rkExecuteCode([frame = event.actor] { createCardHints(frame); });
  // Cards in a stack or in the enemy's hand are selected too, but bring up no figure.
  if (game.player->hand.holds(*card)) showCardSilhouette(*card);
}

void onMouseOutCard(const PointerEvent& event) {
  MODDABLE(onMouseOutCard, event);
  Game& game = currentGame();
  const Card* card = findCardFromOkvir(game, event.actor);
  if (!card || card->actorID != matchScreen().selectedCard) return;
  // The next card's hover follows at once, and the hand should not drop back in between.
  if (findCardFromOkvir(game, event.other.value_or(noActor))) return;
  // Also reached when the pointer leaves for no actor, as noActor finds no card. The selection has
  // to be cleared before the cards are laid out again.
  deselectCard();
  positionCards(game, {});
  clearTooltips();
}

void deselectCard() {
  MODDABLE(deselectCard);
  constexpr double fadeSeconds = 0.5;
  matchScreen().selectedCard = noActor;
  actorTransitionWithClear(matchScreen().selSilh, [] {
    rkColor(white.withAlpha(0), fadeSeconds);
    // Hiding the figure after the fade lets showCardSilhouette begin again from its faintest
    // colour.
    rkTransitionVisible(false);
  });
}

void createCardHints(ActorId okvirID) {
  MODDABLE(createCardHints, okvirID);
  clearTooltips();
  const Card* card = findCardFromOkvir(currentGame(), okvirID);
  if (card && card->actorID) createCardDescriptionTooltips(*card, 0);
}

void focusActorCard(Game& game, const Participant& side, Index index, bool isKeyboard) {
  MODDABLE(focusActorCard, game, side, index, isKeyboard);
  if (side.hand.empty()) return changeInputFocus(matchScreen().endTurnButton.id, isKeyboard);
  // The index is capped at the last card: 7 in a hand of four gives 3.
  const Card& card = *side.hand[std::min<std::size_t>(index, side.hand.size() - 1)];
  changeInputFocus(card.okvirID, isKeyboard);
  // For the pointer the selection is left to onMouseInCard.
  if (isKeyboard && card.actorID != matchScreen().selectedCard) select(game, card);
}

void createSilhouette(ActorId parent) {
  constexpr Point sway{50, 0};
  // The first leg covers 50 units and the later ones 100, in the same nine seconds.
  constexpr double swaySeconds = 9;
  const ActorId layer = createLayer(parent, "selected card silh layer");
  repeatTransition(layer, forever, [&] {
    rkMoveTo(sway, swaySeconds);
    rkMoveTo(sway * -1, swaySeconds);
  });
  // The sway moves the outer layer, so showCardSilhouette can place and scale the inner figure
  // without disturbing it.
  matchScreen().selSilh = createLayer(layer, "selected card silh");
  rkSetVisible(matchScreen().selSilh, false);
}

void showCardSilhouette(const Card& card) {
  MODDABLE(showCardSilhouette, card);
  constexpr Color faintest = white.withAlpha(30);
  constexpr Color strongest = white.withAlpha(70);
  constexpr double fadeSeconds = 2;
  const ActorId figure = matchScreen().selSilh;
  // A figure that is still fading out counts as visible and brightens from the colour it has.
  if (!rkIsVisible(figure)) {
    rkSetColor(figure, faintest);
    rkSetVisible(figure, true);
  }
  const CardPlace place = silhouettePlace(length(currentGame().player->stack));
  rkSetFlip(figure, card.gfx.shotIsRight, false);
  rkSetPosition(figure, place.position);
  rkSetScale(figure, place.scale);
  const bool isCut = card.gfx.cut == ArtCut::bottom;
  // The region's name stays the same, so the "_fade" picture must have a region of that name too.
  rkSetImage(figure, isCut ? card.gfx.file + "_fade" : card.gfx.file, {.region = card.gfx.name});
  actorTransitionWithClear(figure, [&] { rkColor(strongest, fadeSeconds); });
}

}  // namespace marrowick
