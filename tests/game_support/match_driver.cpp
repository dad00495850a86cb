/*
 * Plays a match by the fixture's input events and compares the screen with the state of the rules
 * as it goes. A match alternates periods with reward screens, and a period is either one click on
 * auto-play or a loop of turns. A turn tries the cards that the side can pay for, answers a pick
 * if one opens, and then passes on. Failed expectations do not stop the code by themselves, so the
 * loops ask `HasFailure`, and dead ends throw.
 */
#include "game_support/match_driver.h"

#include <deque>

#include "core/installed.h"
#include "core/lists.h"
#include "engine/input/focus.h"
#include "engine/input/links.h"
#include "engine/input/locks.h"
#include "engine/scene/actors.h"
#include "match/controls/auto_play.h"
#include "match/hud/piles.h"
#include "match/match_screen.h"
#include "platform/scene/timeline.h"
#include "rules/play/timekeeping.h"
#include "widgets/screen.h"

namespace marrowick {
namespace {

using testing::StartsWith;

/// Some decks can play on for ever.
constexpr int mostPlaysInTurn = 12;

std::string textOf(ActorId label) {
  return current<Scene>().text(label);
}

std::string outOf(int count, int most) {
  return std::to_string(count) + " / " + std::to_string(most);
}

void expectScoreboard(const Participant& side, const Scoreboard& board) {
  EXPECT_EQ(textOf(board.scoreID), std::to_string(side.score));
  // Only the beginning is compared, so the label may go on after "3 / 5".
  EXPECT_THAT(textOf(board.foulsID), StartsWith(outOf(side.fouls, 5)));
  EXPECT_THAT(textOf(board.energyID), StartsWith(outOf(side.energyCurrent, side.energyMax)));
}

void expectPiles(const Game& game, const Participant& side) {
  for (const Pile* pile : {&side.drawPile, &side.discardPile, &side.removePile}) {
    EXPECT_EQ(textOf(getPileUI(game, *pile).label), std::to_string(pile->size()))
        << getPileName(game, pile);
  }
}

// `placeOf` is the layout to hold the cards to. It gets the length of the row, the index of the
// selected card, if there is one, and the card's own index.
void expectCards(const Pile& pile, const std::function<CardPlace(CardRow, Index)>& placeOf) {
  const auto isSelected = [](const Card& card) {
    return card.actorID == matchScreen().selectedCard;
  };
  for (Index index; index < pile.size(); ++index) {
    const Card& card = *pile[index];
    SCOPED_TRACE(card.name);
    const CardPlace place = placeOf({length(pile), pile.findFirst(isSelected)}, index);
    EXPECT_TRUE(rkIsVisible(card.actorID));
    EXPECT_NEAR(rkGetPosition(card.actorID).x, place.position.x, 0.01);
    EXPECT_NEAR(rkGetPosition(card.actorID).y, place.position.y, 0.01);
    EXPECT_NEAR(rkGetScale(card.actorID).x, place.scale, 0.01);
  }
}

void expectTable(const Game& game) {
  expectCards(game.player->hand, placeInFan);
  expectCards(game.enemy->hand, placeInRow);
  int actors = 2;  // The End-turn button and its key icons.
  for (const auto& [side, y] : {std::pair(game.player, playerStackY), {game.enemy, enemyStackY}}) {
    expectCards(side->stack,
                [y = y](CardRow row, Index card) { return placeInStack(row, card, y); });
    for (const CardPtr& card : side->hand) {
      // A negative cost to play must leave the label empty.
      EXPECT_EQ(textOf(card->costID), card->costToPlay < 0 ? "" : std::to_string(card->costToPlay));
    }
    actors += length(side->hand) + length(side->stack);
  }
  // The exact count also catches actors that stayed behind. Hands of 5 and 4 with stacks of 2 and
  // 0 make 2 + 5 + 2 + 4 = 13.
  EXPECT_EQ(rkGetChildrenCount(matchScreen().cardLayer), actors);
}

/// The frames of the cards that a screen shows, which are what takes clicks.
std::vector<ActorId> cardFramesBelow(ActorId root) {
  std::vector<ActorId> frames;
  forEachChild(root, [&](ActorId child) {
    // A frame without links is left out, but the search still goes on below it.
    if (rkGetName(child) == "card frame" && links().contains(child)) frames.push_back(child);
    std::ranges::copy(cardFramesBelow(child), std::back_inserter(frames));
  });
  return frames;
}

/// The arrow key that starts the shortest way from the focus to the actor.
std::string_view keyTowards(ActorId target) {
  constexpr std::pair<Direction, std::string_view> arrows[] = {{Direction::left, "ARROW LEFT"},
                                                               {Direction::right, "ARROW RIGHT"},
                                                               {Direction::down, "ARROW DOWN"},
                                                               {Direction::up, "ARROW UP"}};
  // A breadth-first search over the links. The map holds the first key of the way to each actor
  // reached, and also marks it as visited.
  std::map<ActorId, std::string_view> firstKeys{{inputFocus(), ""}};
  for (std::deque<ActorId> reached{inputFocus()}; !reached.empty(); reached.pop_front()) {
    const ActorId from = reached.front();
    if (from == target) return firstKeys[from];
    if (!links().contains(from)) continue;
    for (const auto& [direction, key] : arrows) {
      // A hidden neighbour is passed over in the same direction: if the right link leads to a
      // hidden actor, that actor's own right link is followed.
      ActorId to = links()[from][direction];
      while (links().contains(to) && !rkIsVisible(to)) to = links()[to][direction];
      // `emplace` keeps an earlier entry, so the shortest way stands and no actor is queued twice.
      // Neighbours of the focus get the arrow itself and later ones inherit it: a way of right,
      // then down, answers "ARROW RIGHT".
      if (to && firstKeys.emplace(to, from == inputFocus() ? key : firstKeys[from]).second) {
        reached.push_back(to);
      }
    }
  }
  throw std::runtime_error("no keys lead from \"" + rkGetName(inputFocus()) + "\" to the target");
}

}  // namespace

void MatchDriver::playMatch(Controls controls) {
  // The period is played before the first look at whether the game is over, and rewards are taken
  // only between periods.
  for (playPeriod(controls); !isGameOver(true); playPeriod(controls)) {
    leaveRewards(controls);
    if (HasFailure()) throw std::runtime_error("the match was given up");
  }
}

void MatchDriver::playPeriod(Controls controls) {
  settle();
  expectScreenInStep();
  if (controls == Controls::autoPlay) {
    // `click` settles before it returns, and the period is expected to be over by then.
    click(matchScreen().autoPlayButton.id);
  } else {
    // The body is empty because `playTurn` does the work. A failure ends the loop, or each further
    // turn could report it again.
    while (playTurn(controls) && !HasFailure()) {
    }
  }
  EXPECT_TRUE(isEndOfQuarter(currentGame()));
  EXPECT_FALSE(isAutoPlayActive());
  EXPECT_FALSE(isInputLocked());
}

void MatchDriver::leaveRewards(Controls controls) {
  while (isOnTop(ScreenId::reward)) {
    // Read anew in each round, since another reward screen may follow the one just left.
    const std::vector<ActorId> offered = cardFramesBelow(screenRoot(ScreenId::reward));
    if (offered.empty()) {
      press("ESC");
    } else {
      choose(offered.front(), controls);
    }
  }
}

bool MatchDriver::playTurn(Controls controls) {
  const Game& game = currentGame();
  const Participant& side = game.sideToPlay();
  // A card that was refused may still be in the hand. Without this list it would be found again
  // and again.
  Pile tried;
  const auto isWorthTrying = [&](const Card& card) {
    return card.cost >= 0 && card.costToPlay <= side.energyCurrent && !tried.holds(card);
  };
  const auto isStillPlaying = [&] { return isOnTop(ScreenId::match); };
  // A card may end the period or pass the turn. `side` refers to the participant who began, so
  // comparing addresses shows whether it is still their turn.
  while (length(tried) < mostPlaysInTurn && isStillPlaying() && &game.sideToPlay() == &side) {
    const std::optional<Index> index = side.hand.findFirst(isWorthTrying);
    if (!index) break;
    tried.push_back(side.hand[*index]);
    // Playing may change the hand, so the card is taken from `tried` and not by its index.
    playCard(*tried.back(), controls);
  }
  if (isStillPlaying() && &game.sideToPlay() == &side) endTurn(controls);
  return isStillPlaying();
}

void MatchDriver::playCard(const Card& card, Controls controls) {
  SCOPED_TRACE("playing " + card.name);
  choose(card.okvirID, controls);
  if (isOnTop(ScreenId::pick)) pickCards(controls);
  // When the period's end or another screen covers the match, there is no table to compare.
  if (isOnTop(ScreenId::match)) expectScreenInStep();
}

void MatchDriver::endTurn(Controls controls) {
  if (controls == Controls::keyboard) {
    press("RSHIFT");
  } else {
    click(matchScreen().endTurnButton.id);
  }
  if (isOnTop(ScreenId::match)) expectScreenInStep();
}

void MatchDriver::pickCards(Controls controls) {
  // Adds one card at a time and tries to confirm after each. A pick that wants two stays open
  // after the first RSHIFT and closes after the second. It may also close by the choice alone, and
  // then RSHIFT is not pressed.
  for (const ActorId frame : cardFramesBelow(screenRoot(ScreenId::pick))) {
    choose(frame, controls);
    if (isOnTop(ScreenId::pick)) press("RSHIFT");
    if (!isOnTop(ScreenId::pick)) return;
  }
  throw std::runtime_error("the pick was not accepted");
}

void MatchDriver::choose(ActorId actor, Controls controls) {
  // Auto-play has no way of its own to choose a card, so it shares the pointer's branch.
  if (controls == Controls::keyboard) {
    steerTo(actor);
    press("RETURN");
  } else {
    // A hovered card rises, and may not be under the pointer any more.
    hover(actor);
    // Gives the card time to rise. A target holds only a pixel, so `click` is given a new one,
    // worked out after the movement.
    wait(0.2);
    click(actor);
  }
}

void MatchDriver::steerTo(ActorId actor) {
  constexpr int mostKeys = 100;
  // The way is searched again after each key, so only its first key is needed. The limit ends the
  // loop if the focus moves otherwise than the links say.
  for (int keys = 0; inputFocus() != actor; ++keys) {
    if (keys > mostKeys) throw std::runtime_error("the focus does not follow its links");
    pressWithoutSettling(keyTowards(actor));
  }
}

void MatchDriver::expectScreenInStep() {
  const Game& game = currentGame();
  const Hud& hud = matchScreen().hud;
  EXPECT_FALSE(isInputLocked());
  EXPECT_EQ(current<Timeline>().speed(), 1);
  EXPECT_TRUE(rkIsVisible(matchScreen().endTurnButton.id));
  EXPECT_EQ(textOf(hud.gameClock.timeID),
            getSecondsAndPeriod(game.gameClock, Border::startsPeriod).timeText);
  EXPECT_EQ(textOf(hud.staminaTextID), std::to_string(game.sideToPlay().energyCurrent));
  expectScoreboard(*game.player, hud.player);
  expectScoreboard(*game.enemy, hud.enemy);
  expectPiles(game, *game.player);
  expectPiles(game, *game.enemy);
  expectTable(game);
}

bool MatchDriver::isOnTop(ScreenId screen) {
  ActorId top;
  forEachChild(engine().screens.parent, [&](ActorId root) {
    // Later children lie above earlier ones, so the last visible root is the topmost.
    if (rkIsVisible(root)) top = root;
  });
  return top == screenRoot(screen);
}

}  // namespace marrowick
