/*
 * Settles the current fixture's games between computer teams without playing them. A score is
 * drawn from how far apart the two teams are, each team's deck is run through to spread its points
 * over the players, and the result then goes to `updateTeamStats` like that of a played game.
 */
#include "season/schedule/simulation.h"

#include <cstdlib>

#include <fmt/core.h>

#include "core/random.h"
#include "core/scripting/moddable.h"
#include "rules/match/game.h"
#include "season/schedule/results.h"
#include "season/season.h"
#include "season/teams/decks.h"

namespace marrowick {
namespace {

/// The quarter length, in minutes, that the scores are drawn for.
constexpr int usualQuarter = 10;
constexpr int highestScore = 142;

struct SimulatedScore {
  int winner = 0;
  int loser = 0;
  bool isUpset = false;  ///< The weaker team wins, and narrowly.
};

/// `gap` is how many places apart the teams are in the season's list.
SimulatedScore drawScore(int gap, int quarterMinutes) {
  // Example with 12-minute quarters: a drawn 88 to 75 becomes 1065 / 10 = 106 for the winner and
  // 900 / 10 = 90 for the loser. A wider gap allows bigger wins and makes an upset rarer.
  const int loser = 70 + rkGetRandomInt(1, 20);
  const int winner = loser + rkGetRandomInt(1, 15 + gap);
  // The winner's points are rounded up and the loser's down, so they cannot meet.
  SimulatedScore score{
      .winner = std::min((quarterMinutes * winner + usualQuarter - 1) / usualQuarter, highestScore),
      .loser = quarterMinutes * loser / usualQuarter,
      .isUpset = rkGetRandomInt(1, 3 + gap) == 2};
  if (score.isUpset) score.winner = score.loser + rkGetRandomInt(1, 5);
  return score;
}

/// Answers the points that the card accounts for.
int creditCard(Team& team, const Card& card) {
  const int points = card.param(Param::POINTS);
  // A card without points may still change the statistics through its hook, but uses up none of
  // the team's score.
  if (points == 0 && card.hooks.onUpdateStats) card.hooks.onUpdateStats(card, team);
  if (points <= 0 || !isPlayerPosition(card.position)) return 0;
  if (points == 2 || points == 3) creditPoints(team.statsAt(card.position), points);
  return points;
}

}  // namespace

FixtureProgress simulateAiGames(bool roundDone) {
  MODDABLE(simulateAiGames, roundDone);
  FixtureProgress progress{.roundDone = roundDone};
  // Walks a separate list of the games, so the loop does not depend on the fixture's own list
  // staying unchanged.
  for (const MatchupPtr& game : Matchups(season().fixture(season().currentFixture).games)) {
    if (game->isPlayed()) continue;
    if (season().hasHuman(*game)) {
      progress.allPlayed = false;
    } else if (!simulateGame(*game)) {
      // `roundDone` only ever turns false here, so an open series reported by the caller is not
      // lost.
      progress.roundDone = false;
    }
  }
  return progress;
}

bool simulateGame(Matchup& game) {
  MODDABLE(simulateGame, game);
  const SimulatedScore score =
      drawScore(std::abs(game.home.ordinal() - game.away.ordinal()), season().competition.len);
  // The team listed earlier is the favourite, and an upset turns that around. With the home team
  // fourth and the visitors first, the home team wins only in an upset.
  const bool homeWins = (game.home <= game.away) != score.isUpset;
  const int ptsHome = homeWins ? score.winner : score.loser;
  const int ptsAway = homeWins ? score.loser : score.winner;
  // Statistics come before the result because `updateTeamStats` can grow the computer's decks, and
  // these should be the decks the game was played with.
  addPlayerStats(game.home, ptsHome, game.away);
  addPlayerStats(game.away, ptsAway, game.home);
  return updateTeamStats(game, ptsHome, ptsAway);
}

void addPlayerStats(Index teamIndex, int points, Index opponent) {
  MODDABLE(addPlayerStats, teamIndex, points, opponent);
  constexpr int mostPasses = 100;
  constexpr int freeThrowsPerFoul = 2;
  const TeamPtr team = seasonTeamFor("addPlayerStats", teamIndex);
  const int foulCards = seasonTeamFor("addPlayerStats", opponent)->deck.countCopies("foul");
  Pile deck = team->deck;
  shuffle(deck);

  int freeThrows = 0;
  // The pass limit ends the loop for a deck that cannot score. The last card may overshoot: with
  // one point left, a three still counts in full.
  for (int pass = 1; points > freeThrows && pass <= mostPasses; ++pass) {
    for (const CardPtr& card : deck) {
      points -= creditCard(*team, *card);
      if (points < freeThrows) break;
    }
    // Once the opponent's fouls over the passes reach the limit, each pass sets aside two free
    // throws per foul card. The cards then need to cover fewer points, and the rest is credited
    // one by one below.
    if (pass * foulCards >= foulLimit) freeThrows += freeThrowsPerFoul * foulCards;
  }
  for (; freeThrows > 0; --freeThrows) creditPoints(team->statsAt(randomPlayerPosition()), 1);
}

void describe(Fields<FixtureProgress>& fields) {
  fields.add("allPlayed", &FixtureProgress::allPlayed);
  fields.add("roundDone", &FixtureProgress::roundDone);
  fields.spread();
}

}  // namespace marrowick
