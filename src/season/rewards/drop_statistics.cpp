/*
 * Plays through the card offers of whole seasons and logs how often each card name turns up in the
 * first team's deck. `testDrops` hands that very deck to `testDropsOneSeason`, which walks the
 * league fixtures and appends what the offer functions yield, so the deck grows while later offers
 * are still being made. No match is played, and the two functions share nothing but the deck.
 */
#include "season/rewards/drop_statistics.h"

#include <map>

#include <fmt/core.h>

#include "core/log.h"
#include "core/scripting/moddable.h"
#include "rules/cards/cards.h"
#include "season/rewards/offers.h"
#include "season/schedule/league.h"
#include "season/season.h"

namespace marrowick {
namespace {

void takeAll(Pile& deck, const Pile& offer) {
  deck.insert(deck.end(), offer.begin(), offer.end());
}

double share(int part, int whole) {
  // A run of 0 seasons leaves both divisors at 0, and the guard then gives 0. Otherwise 50 of 200
  // gives 0.25.
  return whole > 0 ? static_cast<double>(part) / whole : 0;
}

}  // namespace

void testDrops(int seasons) {
  MODDABLE(testDrops, seasons);
  // Enough for the statistics, and still done in moments.
  constexpr int mostSeasons = 1000;
  if (seasons < 0 || seasons > mostSeasons) {
    throw ScriptError(fmt::format("it simulates 0 to {} seasons, not {}", mostSeasons, seasons));
  }
  if (season().teams.empty()) throw ScriptError("the season has no team to give the cards to");
  std::map<std::string, int> counts;
  // Starting every catalogue name at 0 keeps a card that never turns up in the log.
  for (const auto& [id, entry] : cards()) counts[entry->name] = 0;

  const TeamPtr team = season().teams.front();
  const Pile startingDeck = team->deck;
  int total = 0;
  for (int run = 0; run < seasons; ++run) {
    // Without this, each run would add its cards to those of the run before.
    team->deck = startingDeck;
    testDropsOneSeason(team->deck);
    for (const CardPtr& card : team->deck) {
      // This must come before the increment, which adds the name to the map, so a missing card is
      // reported once and not at every copy.
      if (!counts.contains(card->name)) rkLog("Missing card", card->name);
      ++counts[card->name];
      ++total;
    }
  }

  rkLog("Total drops: ", total);
  for (const auto& [name, count] : counts) {
    rkLog(name, count,
          fmt::format("{:.2f}/season {:.2f}%", share(count, seasons), 100 * share(count, total)));
  }
}

void testDropsOneSeason(Pile& deck) {
  MODDABLE(testDropsOneSeason, deck);
  const TeamRef team = season().team(0);
  for (int fixture = 1; fixture <= getNumberOfSeasonFixtures(); ++fixture) {
    // One fixture asks for 3 cards here and 2 at each break, 9 in all, and for a tenth at the
    // first halftime.
    Pile preGame;
    offerPreGameCard(preGame, team, fixture);
    offerFurtherPreGameCards(preGame, team);
    takeAll(deck, preGame);

    for (const RewardPeriod period :
         {RewardPeriod::firstQuarter, RewardPeriod::halftime, RewardPeriod::thirdQuarter}) {
      Pile atBreak;
      // Before the first game nobody has statistics, and a tie in the rankings goes to the human.
      offerBreakCards(atBreak, team, period, fixture == 1);
      takeAll(deck, atBreak);
    }
  }
}

}  // namespace marrowick
