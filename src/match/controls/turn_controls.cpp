/*
 * Turns clicks on the hand and on the End-turn button into moves of the match, and builds and
 * places that button. Both kinds of click end in play(), with a card's place in the hand or with
 * endOfTurn, after the table has been cleared of what the pointer left behind. The button's actors
 * are kept in matchScreen(), so it must be created before the functions that move, raise or hide
 * it are called.
 */
#include "match/controls/turn_controls.h"

#include "core/log.h"
#include "core/scripting/moddable.h"
#include "core/translate.h"
#include "engine/engine.h"
#include "engine/scene/actors.h"
#include "engine/scene/transitions.h"
#include "match/match_screen.h"
#include "match/table/selection.h"
#include "rules/play/turns.h"
#include "season/season.h"
#include "widgets/glow.h"
#include "widgets/key_icons.h"

namespace marrowick {
namespace {

constexpr Rectangle endTurnArea{800, 440, 230, 100};

void onMouseInEndTurn(const PointerEvent& event) {
  deselectCard();
  // The shortcut is raised after the button, so that the key icons end up above it and not
  // underneath.
  rkStackInstant(matchScreen().endTurnButton.holder, toTop);
  rkStackInstant(matchScreen().endTurnButton.shortcut, toTop);
  onMouseInButtonScale(event);
}

/// They sit on the button's bottom edge, and end by its right one.
ActorId createEndTurnKeyIcons(ActorId layer) {
  // The area's x and y are its middle, so half the size is added to reach the corner: 800 + 115 =
  // 915 and 440 + 50 = 490.
  constexpr Point corner{endTurnArea.x + endTurnArea.w / 2, endTurnArea.y + endTurnArea.h / 2};
  const KeyIcons icons = createKeyIcons(layer, KeyAction::endTurn);
  // The holder's origin is the middle of the first icon, half a height in from the row's left end.
  // Icons of 60 by 30 put it at 915 + 15 - 60 = 870 and 490 - 15 = 475, so the row ends at 915.
  rkSetPosition(icons.holder, corner + Point{icons.size.h / 2 - icons.size.w, -icons.size.h / 2});
  return icons.holder;
}

}  // namespace

ActorHandlers matchCardHandlers() {
  return {.onClickLeft = onClickLeftCard, .onMouseIn = onMouseInCard, .onMouseOut = onMouseOutCard};
}

void onClickLeftCard(const PointerEvent& click) {
  MODDABLE(onClickLeftCard, click);
  Game& game = currentGame();
  const Pile& hand = game.sideToPlay().hand;
  const Card* card = getCardFromOkvir(hand, click.actor);
  // An actor that stands for no card in the hand of the side to play is ignored, before anything
  // is counted or cleared.
  if (!card) return;
  matchScreen().cardTracker.clear();
  ++season().cardsPlayed;
  play(game, hand.find(*card), click.isKeyboard);
}

void createSettingsButton(ActorId parent) {
  MODDABLE(createSettingsButton, parent);
  constexpr Point corner{909, -490};
  matchScreen().settingsButton = createGearButton(parent, corner).id;
}

void createEndTurnButton(ActorId layer) {
  MODDABLE(createEndTurnButton, layer);
  const ButtonTooltip tooltip{
      tr("End turn"),
      tr("Use it when you have played all cards from your hand or you ran out of stamina.",
         "description for End Turn button")};
  // A left click passes through a handler that heeds the leftClickEndTurn setting, while a right
  // click ends the turn whatever that setting says. The tooltip is given on touch screens alone.
  const ButtonActors button =
      createFlatButton(layer, endTurnArea,
                       {.labelFont = std::string(fonts::cardName),
                        .labelText = tr("End turn"),
                        .onClick = onClickLeftButtonEndTurn,
                        .onClickRight = [] { endTurnClick(false); },
                        .mouseInEvent = onMouseInEndTurn,
                        .tooltip = isTouchUI() ? std::optional(tooltip) : std::nullopt});
  matchScreen().endTurnButton = {button, createEndTurnKeyIcons(layer)};
}

void onClickLeftButtonEndTurn(const PointerEvent& click) {
  MODDABLE(onClickLeftButtonEndTurn, click);
  if (engine().leftClickEndTurn) endTurnClick(click.isKeyboard);
}

void endTurnClick(bool isKeyboard) {
  MODDABLE(endTurnClick, isKeyboard);
  letGoOfTurn();
  play(currentGame(), endOfTurn, isKeyboard);
}

void setEndTurnButtonPosition() {
  MODDABLE(setEndTurnButtonPosition);
  constexpr Point byTheTopHand{-100, -570};
  const Game& game = currentGame();
  // The sides are compared by address, not by value. The offset is counted from the place where
  // the button was created, so zero puts it back there.
  const Point offset = &game.sideToPlay() == game.player.get() ? Point() : byTheTopHand;
  rkSetPosition(matchScreen().endTurnButton.id, offset);
  rkSetPosition(matchScreen().endTurnButton.glow, offset);
}

void hideEndTurnButtonUntilPlayed() {
  constexpr double popSeconds = 0.1;
  const EndTurnButton& button = matchScreen().endTurnButton;
  // Read before the parts are hidden below, since afterwards the glow would count as unlit in
  // every case.
  const bool wasLit = rkIsVisible(button.glow);
  actorTransitionWithClear(button.id);
  for (const ActorId part : {button.id, button.glow, button.shortcut}) rkSetVisible(part, false);

  // Hiding happens at once, but the return is queued, so it waits for what was queued earlier. The
  // button comes back at its hover size and shrinks to normal in a tenth of a second.
  const Sequence comeBack;
  transitionVisible(button.id, true);
  rkScaleTo(hoverScale, atOnce);
  rkScaleTo(1, popSeconds);
  transitionVisible(button.shortcut, true);
  if (wasLit) transitionVisible(button.glow, true);
}

void letGoOfTurn() {
  rnSetError(ErrorLevel::notice, "");
  matchScreen().cardTracker.clear();
  // A key ends the turn without the pointer or the focus leaving the selected card.
  deselectCard();
}

}  // namespace marrowick
