/*
 * Builds a whole match from a seed and plays it out with both sides on auto play. startRandomMatch
 * has to come first, because playMatchOut works on the current game that it leaves behind. Both
 * share the one random generator, so an added, dropped or moved draw changes the match that a seed
 * gives.
 */
#include "random_match/random_match.h"

#include <array>

#include "core/random.h"
#include "rules/cards/cards.h"
#include "rules/match/preparation.h"
#include "rules/play/dispatch.h"
#include "rules/play/timekeeping.h"
#include "rules/play/turns.h"

namespace marrowick {
namespace {

// Five fixed cards give each deck shots and a pass, and 5 to 30 random ones follow, so a deck
// holds 10 to 35 cards.
TeamPtr makeRandomTeam(std::string name, TeamControl control) {
  const auto team = std::make_shared<Team>(Team{.name = std::move(name), .selected = control});
  for (const char* id : {"layup", "layup", "three", "three", "pass"}) {
    team->deck.push_back(cloneCard(cardEntry(id)));
  }
  Pile playable = getSortedCards();
  // The prototype of the participants is in the catalogue too, but is no card for a deck.
  playable.remove(cardEntry(participantPrototypeID));
  for (int left = rkGetRandomInt(5, 30); left > 0; --left) {
    team->deck.push_back(cloneCard(*randomElement(playable)));
  }
  return team;
}

}  // namespace

void startRandomMatch(int seed) {
  // Comes before the first draw, as the settings below are already random. They are drawn in the
  // order in which they are written.
  rkSetRandomSeed(seed);
  setCurrentGame(createNewGame({
      .secondsPerMove = randomElement(std::array{6, 10, 12, 15, 20}),
      .quarterMinutes = randomElement(std::array{10, 12}),
      .competitionIndex = rkGetRandomInt(MatchSetup::tournament, MatchSetup::fullSeason),
      .currentFixture = rkGetRandomInt(1, 30),
      .levelIndex = rkGetRandomInt(1, highestLevel),
      .shotClock = seed % 2 == 0 ? rkGetRandomInt(3, 24) : 0,
      .draw = rkGetRandomInt(5, 10),
      .stamina = rkGetRandomInt(3, 12),
  }));

  // The bottom side is always a human's, here on auto play.
  std::array teams{
      makeRandomTeam("First", TeamControl::human),
      makeRandomTeam("Second", seed % 5 == 0 ? TeamControl::human : TeamControl::computer)};
  // Decides which team is at home, as the first of the two becomes the first side.
  shuffle(teams);

  Game& game = currentGame();
  prepareBattle(game, *teams[0], *teams[1]);
  triggerTurnStartEvent(game, *game.player);
  positionCards(game, {.updateCosts = true, .oneByOne = true});
}

bool playMatchOut() {
  constexpr int mostTurns = 2000;
  Game& game = currentGame();
  for (int turn = 0; turn < mostTurns; ++turn) {
    const int secondsBefore = game.gameClock.secondsPassed;
    autoPlay(game.sideToPlay());
    // Both conditions are needed: a turn that takes no time while the clock still stands at the
    // end of a quarter must not end that quarter again.
    const bool periodEnded = game.gameClock.secondsPassed > secondsBefore && isEndOfQuarter(game);
    if (isGameOver(periodEnded)) return true;
    if (periodEnded) resumeAfterBreak(game);
  }
  // The limit of 2000 turns is what ends a match that would otherwise go on for good.
  return false;
}

}  // namespace marrowick
