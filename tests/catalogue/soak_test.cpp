// The computer plays whole matches against itself, and the books must balance after every play.
// MARROWICK_SOAK_MATCHES sets how many, and MARROWICK_SOAK_FIRST_SEED where they start.

#include <algorithm>
#include <cstdlib>
#include <set>
#include <stdexcept>

#include <fmt/core.h>
#include <gtest/gtest.h>

#include "catalogue/catalogue.h"
#include "core/installed.h"
#include "core/lists.h"
#include "core/log.h"
#include "core/random.h"
#include "random_match/random_match.h"
#include "rules/cards/cards.h"
#include "rules/match/game.h"
#include "rules/match/match_view.h"

namespace marrowick {
namespace {

// Throws instead of using a test macro, since the checks run inside a callback of the rules. The
// exception ends the match at once and the test reports it with its seed.
void require(bool condition, const char* what) {
  if (!condition) throw std::logic_error(what);
}

// Returns addresses, which tell two copies of the same card apart. The deck is left out, as only
// the cards in play are counted.
std::vector<const Card*> getCardsInPiles(const Game& game) {
  std::vector<const Card*> found;
  for (const Participant* side : {game.player.get(), game.enemy.get()}) {
    for (const Pile* pile : {&side->hand, &side->stack, &side->drawPile, &side->discardPile,
                             &side->removePile, &side->destroyPile}) {
      for (const CardPtr& card : *pile) found.push_back(card.get());
    }
  }
  return found;
}

/// Keeps books of its own from what the rules tell a view.
class Auditor : public MatchView {
 public:
  std::vector<std::string> plays;

  // Must run after the match has been set up: the reset also forgets cards announced during the
  // setup, and the count then starts from what lies in the piles.
  void openBooks() {
    *this = {};
    cardCount_ = getCardsInPiles(currentGame()).size();
  }

  void cardCreated(Card&, bool) override { ++cardCount_; }
  void shotScored(Card&, Participant&) override { ++baskets_; }

  void playEnded(Card& card, bool) override {
    // A bound far beyond a real match, so that an endless one fails instead of hanging.
    constexpr std::size_t endless = 50'000;
    plays.push_back(card.cardID);
    require(plays.size() < endless, "the match comes to an end");

    const Game& game = currentGame();
    auditCards(game);
    auditClocks(game);
    // Baskets are counted from the events and again from the players' statistics, and the two must
    // agree.
    require(auditSide(*game.player) + auditSide(*game.enemy) == baskets_,
            "every basket counts once");
    require(game.noise >= 0 && game.noise <= 100, "the noise stays on the meter");
  }

 private:
  void auditCards(const Game& game) const {
    std::vector<const Card*> found = getCardsInPiles(game);
    // Sorting puts equal addresses side by side. This check comes before the count, because a lost
    // card and a doubled one would cancel out there.
    std::ranges::sort(found);
    require(std::ranges::adjacent_find(found) == found.end(), "no card lies in two places");
    // A card that enters a pile without being announced breaks this as surely as a lost one.
    require(found.size() == cardCount_, "no card is lost");
    for (const Card* card : found) {
      require(std::min({card->cost, card->costThisTurn, card->costToPlay}) >= 0,
              "no cost is negative");
    }
  }

  void auditClocks(const Game& game) {
    // Adds up its own time, so it may run only once per play. At 15 seconds a move, three plays
    // with one instant among them come to 30.
    if (!game.action.instant) seconds_ += game.setup.secondsPerMove;
    require(game.gameClock.secondsPassed == seconds_,
            "the clock runs for each play but an instant");
    require(game.shotClockRemaining >= 0, "the shot clock is not negative");
  }

  /// Answers its baskets.
  static int auditSide(const Participant& side) {
    int points = 0;
    int baskets = 0;
    int assists = 0;
    // Points and baskets are summed per player; pts1, pts2 and pts3 count baskets by their worth.
    for (const PlayerStats& stats : side.originalTeam->stats) {
      points += stats.pts;
      baskets += stats.pts1 + stats.pts2 + stats.pts3;
      assists += stats.assists;
    }
    require(points == side.score, "the players' points make the score");
    require(assists <= baskets, "an assist takes a basket");
    require(side.energyCurrent >= 0, "the stamina is not overspent");
    require(side.fouls <= 5, "the fouls stop at five");
    require(length(side.hand) <= side.handSizeCurrent + 1, "the hand keeps to its limit");
    return baskets;
  }

  std::size_t cardCount_ = 0;
  int baskets_ = 0;
  int seconds_ = 0;
};

int numberFromEnvironment(const char* name, int otherwise) {
  const char* text = std::getenv(name);
  // An unset variable gives the default, but one that holds no number makes std::stoi throw.
  return text ? std::stoi(text) : otherwise;
}

class Soak : public testing::Test {
 protected:
  // The members below are constructed before this body runs, so log, random source and card list
  // are in place when the catalogue is built.
  Soak() {
    buildCatalogue();
    EXPECT_TRUE(prepareCatalogue());
  }

  // Answers whether the match was decided; false means that it was given up.
  bool playMatch(int seed) {
    startRandomMatch(seed);
    auditor->openBooks();
    return playMatchOut();
  }

  Installed<Log> ring;
  Installed<Random> random;
  Installed<Cards> catalogue;
  Installed<CurrentGame> match;
  Installed<MatchView, Auditor> auditor;
};

TEST_F(Soak, RandomMatchesStayConsistent) {
  const int matches = numberFromEnvironment("MARROWICK_SOAK_MATCHES", 200);
  const int firstSeed = numberFromEnvironment("MARROWICK_SOAK_FIRST_SEED", 1);
  std::set<std::string> cardsPlayed;
  std::size_t plays = 0;
  int givenUp = 0;
  for (int seed = firstSeed; seed < firstSeed + matches; ++seed) {
    // Declared outside the macro so that the result outlives the statement in it.
    bool isDecided = false;
    ASSERT_NO_THROW(isDecided = playMatch(seed)) << "seed " << seed;
    if (isDecided) {
      // A decided match must have a winner, so a tie is a failure.
      ASSERT_NE(currentGame().player->score, currentGame().enemy->score) << "seed " << seed;
    } else {
      fmt::print("seed {} was given up\n", seed);
      ++givenUp;
    }
    // Collected now because the next match clears the list.
    cardsPlayed.insert(auditor->plays.begin(), auditor->plays.end());
    plays += auditor->plays.size();
  }
  fmt::print("{} plays of {} different cards\n", plays, cardsPlayed.size());
  // Whole-number division: 200 matches allow 2 to be given up, and fewer than 100 allow none.
  EXPECT_LE(givenUp, matches / 100);
}

TEST_F(Soak, TheSameSeedGivesTheSameMatch) {
  const auto record = [&](int seed) {
    playMatch(seed);
    // The tuple holds a copy of the plays, which the next match would otherwise wipe out.
    return std::tuple(auditor->plays, currentGame().player->score, currentGame().enemy->score);
  };
  const auto first = record(7);
  EXPECT_NE(record(8), first);
  // Seed 8 was played in between, so this also shows that nothing from an earlier match leaks into
  // a later one.
  EXPECT_EQ(record(7), first);
}

}  // namespace
}  // namespace marrowick
