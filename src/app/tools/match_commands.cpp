/*
 * Builds the table of console commands that change or inspect a running match. Small wrappers
 * check the arguments and look up the game, so that the functions behind them get a live match
 * with valid numbers or a known card. These functions change the match directly and then refresh
 * the parts of the display that show the change.
 */
#include "app/tools/match_commands.h"

#include "app/tools/card_shots.h"
#include "core/log.h"
#include "core/text.h"
#include "engine/scene/actors.h"
#include "match/controls/navigation.h"
#include "match/hud/game_clock.h"
#include "match/hud/piles.h"
#include "match/hud/scoreboard.h"
#include "match/match_screen.h"
#include "rules/cards/cards.h"
#include "rules/play/dispatch.h"
#include "rules/play/moves.h"

namespace marrowick {
namespace {

using Arguments = std::vector<std::string>;
using Numbers = std::vector<int>;
using Command = ConsoleCommands::Command;

/// Far beyond any match, and far from overflowing in one.
constexpr int largestNumber = 1'000'000;

// Both the check and the lookup of the game happen when the command is run, not when the table is
// built, so one table serves match after match.
Command duringMatch(std::function<void(Game&, const Arguments&)> run) {
  return [run](const Arguments& arguments) {
    if (!rkIsVisible(matchScreen().cardLayer)) return rkLog("No match is running.");
    run(currentGame(), arguments);
  };
}

// Runs only when exactly `count` arguments were given and each is a whole number from 0 to
// `largestNumber`. Both counts are compared: "%time 480 x" yields one number, as wanted, but has
// two arguments, so the example is logged instead.
Command withNumbers(std::size_t count, std::string example, void (*run)(Game&, const Numbers&)) {
  return duringMatch([=](Game& game, const Arguments& arguments) {
    Numbers numbers;
    for (const std::string& argument : arguments) {
      const std::optional<int> number = parseInt(argument);
      // An empty optional compares as less than any number, so text that is no number fails the
      // first test and is never dereferenced.
      if (number >= 0 && number <= largestNumber) numbers.push_back(*number);
    }
    if (arguments.size() != count || numbers.size() != count) return rkLog(example);
    run(game, numbers);
  });
}

// The card handed on is the catalogue's entry, from which the commands make new cards.
Command withCard(std::string usage, void (*run)(Game&, Card& entry)) {
  return duringMatch([=](Game& game, const Arguments& arguments) {
    if (arguments.size() != 1) return rkLog(usage);
    Card* entry = findCardEntry(arguments.front());
    if (!entry) return rkLog("No such card. Use the %cards command to get the list.");
    run(game, *entry);
  });
}

void setTime(Game& game, const Numbers& seconds) {
  // The time is what has been played, not what is left: 480 means that eight minutes are gone.
  game.gameClock.secondsPassed = seconds[0];
  redrawClock();
}

void setScores(Game& game, const Numbers& scores) {
  game.player->score = scores[0];
  game.enemy->score = scores[1];
  setScoreDelayed(*game.player);
  setScoreDelayed(*game.enemy);
}

void setFouls(Game& game, const Numbers& fouls) {
  game.player->fouls = fouls[0];
  game.enemy->fouls = fouls[1];
  updateScoreboard(*game.player);
  updateScoreboard(*game.enemy);
}

void listCards(const Arguments&) {
  std::vector<std::string> ids;
  for (const CardPtr& entry : playableCards()) ids.push_back(entry->cardID);
  rkLog(join(ids, ", "));
}

void purgeOpponentHand(Game& game, const Arguments&) {
  Participant& enemy = *game.enemy;
  // Walks over a copy, since each move takes a card out of the hand itself.
  for (const CardPtr& card : Pile(enemy.hand)) {
    moveCard(game, {}, enemy, *card, &enemy.hand, enemy.discardPile, CardPosition::atEnd,
             Notify::no);
  }
  // The moves above were made without notice, so the size is brought up to date once, at the end.
  updateHandSize(game, enemy);
}

void fillDrawPile(Game& game, const Arguments&) {
  Pile& pile = game.player->drawPile;
  pile.clear();
  // Clones, so that what the match does to a card does not reach the catalogue.
  for (const CardPtr& entry : playableCards()) pile.push_back(cloneCard(*entry));
  updateVisiblePileNumber(game, pile, "fill");
  // Opens the pile as a click on its icon would, and Escape then takes the console off the screen.
  onClickLeftPileIcon(keyboardClick(getPileUI(game, pile).gfx));
  rnPressKey(escapeKeyCode);
}

void putOnDrawPile(Game& game, Card& entry) {
  createNewCard(game, {}, *game.player, entry, game.player->drawPile, CardPosition::atStart, true,
                teamPosition, fromNothing);
}

// Serves both "%get" and "%add", which differ only in the side. Unlike a card put on the pile, one
// in the hand also needs the cards laid out again, the scoreboard updated and the navigation
// rebuilt.
void addToHand(Game& game, Participant& side, Card& entry) {
  createNewCard(game, {}, side, entry, side.hand, CardPosition::atEnd, true, teamPosition,
                fromNothing);
  positionCards(game, {.oneByOne = true});
  updateScoreboard(side);
  setupCardNavigation(game);
}

}  // namespace

// The keys have no "%", which the runtime cuts off first. The list of cards is not wrapped, and so
// also works outside a match.
std::map<std::string, Command> matchCommands() {
  return {
      {"time", withNumbers(1, "Example: %time 480", setTime)},
      {"score", withNumbers(2, "Example: %score 20 10", setScores)},
      {"fouls", withNumbers(2, "Example: %fouls 2 5", setFouls)},
      {"cards", listCards},
      {"purge", duringMatch(purgeOpponentHand)},
      {"fill", duringMatch(fillDrawPile)},
      {"put", withCard("Usage: %put cardID", putOnDrawPile)},
      {"get", withCard("Usage: %get cardID",
                       [](Game& game, Card& entry) { addToHand(game, *game.player, entry); })},
      {"add", withCard("Usage: %add cardID",
                       [](Game& game, Card& entry) { addToHand(game, *game.enemy, entry); })},
  };
}

}  // namespace marrowick
