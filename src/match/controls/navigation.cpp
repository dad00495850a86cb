/*
 * Lets the match be played with keys. `setupCardNavigation` links the actors on the table to their
 * neighbours, using the cards that are in the hands and stacks at that moment, so it has to run
 * again when those change. It clears old links and then sets those of the corner, the hands, the
 * rows and the edges; the order counts, because a later link can replace an earlier one.
 * `onKeyDownMatch` handles the keys that have an action of their own in the match and hands the
 * rest to `keyboardNavigation`.
 */
#include "match/controls/navigation.h"

#include "core/scripting/moddable.h"
#include "engine/input/controllers.h"
#include "engine/input/focus.h"
#include "engine/input/keyboard.h"
#include "engine/input/links.h"
#include "engine/input/pointer.h"
#include "engine/scene/actors.h"
#include "engine/scene/display.h"
#include "match/match_screen.h"
#include "widgets/navigator.h"

namespace marrowick {
namespace {

using Row = std::vector<ActorId>;

// `before` is taken by value and grown into the finished row, so the actors stand in it from left
// to right.
Row rowAround(Row before, const Pile& cards, ActorId after) {
  for (const CardPtr& card : cards) before.push_back(card->okvirID);
  before.push_back(after);
  return before;
}

void linkCorner(const MatchScreen& screen) {
  const ActorId clock = screen.hud.gameClock.frame;
  linkLeftToRight({clock, screen.settingsButton});
  if (screen.infoButton) {
    // The info button stands between the other two, so this chain takes the place of the direct
    // link above.
    linkLeftToRight({clock, screen.infoButton, screen.settingsButton});
    linkTopToBottom({screen.infoButton, clock});
  }
  linkTopToBottom({screen.settingsButton, clock});
}

/// The ways into the hands from what is not in a row. The rows replace the ways back.
void linkHands(const MatchScreen& screen, const Game& game) {
  const Hud& hud = screen.hud;
  const Pile& hand = game.player->hand;
  if (!hand.empty()) {
    const ActorId first = hand.front()->okvirID;
    linkTopToBottom({hud.iconDiscardPilePlayer.gfx, first});
    linkLeftToRight({hud.staminaID, first});
    linkLeftToRight({screen.autoPlayButton.id, first});
  }
  // With an empty hand the stamina stands in for the last card, so there is still a way to the
  // end-turn button.
  const ActorId last = hand.empty() ? hud.staminaID : hand.back()->okvirID;
  linkLeftToRight({last, screen.endTurnButton.id});
  if (hud.gameClock.shotClockID) linkLeftToRight({last, hud.gameClock.shotClockID});
  if (!game.enemy->hand.empty()) {
    linkTopToBottom({game.enemy->hand.front()->okvirID, hud.iconDiscardPileEnemy.gfx});
  }
}

void linkTable(const Hud& hud, const Game& game) {
  // When there is no shot clock, the row of the player's hand ends at the draw pile's icon
  // instead.
  const ActorId shotClock = hud.gameClock.shotClockID;
  const std::array rows{
      rowAround({hud.iconRemovePileEnemy.gfx, hud.iconDiscardPileEnemy.gfx, hud.bonusCardDark,
                 hud.bonusCardLit, hud.bonusStaminaDark, hud.bonusStaminaLit},
                game.enemy->hand, hud.gameClock.frame),
      rowAround({hud.enemy.teamNamePanelID}, game.enemy->stack, hud.iconDrawPileEnemy.gfx),
      rowAround({hud.player.teamNamePanelID}, game.player->stack, hud.iconDrawPilePlayer.gfx),
      rowAround({hud.iconRemovePilePlayer.gfx, hud.iconDiscardPilePlayer.gfx}, game.player->hand,
                shotClock ? shotClock : hud.iconDrawPilePlayer.gfx)};
  for (const Row& row : rows) linkLeftToRight(row);
  // The rows are listed from top to bottom, so the four of them give three pairs: 0 and 1, 1 and
  // 2, 2 and 3.
  for (std::size_t below = 1; below < rows.size(); ++below) linkRows(rows[below - 1], rows[below]);
}

void linkEdges(const MatchScreen& screen) {
  const Hud& hud = screen.hud;
  linkTopToBottom({hud.iconRemovePilePlayer.gfx, screen.autoPlayButton.id, hud.staminaID});
  linkTopToBottom({hud.iconDiscardPilePlayer.gfx, screen.autoPlayButton.id});
  Row right{hud.iconDrawPileEnemy.gfx, hud.iconDrawPilePlayer.gfx, hud.gameClock.shotClockID,
            screen.endTurnButton.id};
  // Without a shot clock the column would have a gap; taking it out links the draw pile straight
  // to the end-turn button.
  std::erase(right, noActor);
  linkTopToBottom(right);
}

void hidePointerWhileUnused() {
  constexpr int keysInARow = 3;
  // The count is raised before it is compared, so the fourth key is the first to hide the pointer.
  if (++keyboard().successfulKeypressCount > keysInARow) rkSetMouseVisible(false);
}

void pressEndTurn() {
  const ActorId button = matchScreen().endTurnButton.id;
  const bool isTouring = matchHud().tutorial.step > 0;
  // The click below is made by code and needs no pointer on the button, so a tutorial in progress
  // and a hidden button have to be ruled out here.
  if (isTouring || !rkIsVisible(button)) return;
  changeInputFocus(button, true);
  onClickLeft(keyboardClick(button));
}

void openPile(Participant& side, Pile& pile) {
  constexpr double fromTheLeft = -1;
  rkClearControllerRepeat();
  navigator().showPile(side, pile, fromTheLeft, true, {});
}

}  // namespace

void setupCardNavigation(const Game& game) {
  MODDABLE(setupCardNavigation, game);
  const MatchScreen& screen = matchScreen();
  clearAllLinked(screen.hud.iconDiscardPileEnemy.gfx);
  linkCorner(screen);
  linkHands(screen, game);
  linkTable(screen.hud, game);
  linkEdges(screen);
}

void onKeyDownMatch(KeyAction action) {
  MODDABLE(onKeyDownMatch, action);
  hidePointerWhileUnused();
  Participant& player = *currentGame().player;
  switch (action) {
    case KeyAction::endTurn: return pressEndTurn();
    case KeyAction::esc:
    case KeyAction::buttonStart: return navigator().openSettings(true);
    case KeyAction::deck: return openPile(player, *player.deck);
    case KeyAction::drawPile: return openPile(player, player.drawPile);
    case KeyAction::discardPile: return openPile(player, player.discardPile);
    case KeyAction::removePile: return openPile(player, player.removePile);
    default: return keyboardNavigation(action);
  }
}

}  // namespace marrowick
