/*
 * Builds the decks of teams and lets those of computer teams grow. addMissingCards completes a
 * team's list of card names, createDeck turns that list into cards of the team's own, and
 * addCPUrewards changes the deck later. The rewards read the season's level, round and fixture, so
 * these must be set before. A reward usually adds a strong card, then mends the balance of shots
 * and draws or adjusts the size, and tops up the fouls.
 */
#include "season/teams/decks.h"

#include <fmt/core.h>

#include "core/lists.h"
#include "core/log.h"
#include "core/random.h"
#include "core/scripting/moddable.h"
#include "rules/cards/cards.h"
#include "rules/templates/filters.h"
#include "season/rewards/offers.h"
#include "season/season.h"

namespace marrowick {
namespace {

constexpr std::string_view anyCard;

/// The three cards of each player, from the centre to the point guard.
constexpr std::array<std::string_view, playerCardsInDeck> startingDeck{
    "dunk",  "rebound", "block",  //
    "dunk",  "rebound", anyCard,  //
    "three", "rebound", anyCard,  //
    "three", "steal",   anyCard,  //
    "pass",  "layup",   anyCard};

// A computer's deck gains two cards a game while it is small, then one, and once it is full only
// late in the playoffs.
constexpr int smallDeck = 35;
constexpr int fullDeck = 50;
constexpr int cardsPerFoul = 14;

/// After this many fixtures the computer minds the balance of its deck.
constexpr int openingFixtures = 4;

bool isPastOpening() {
  // The ordinal is one above the index, so this holds from index 4, the fifth fixture.
  return season().currentFixture.ordinal() > openingFixtures;
}

void addCard(Team& team, std::string_view cardID) {
  team.deck.push_back(cloneCard(cardEntry(cardID)));
}

void addRandomCard(Team& team, Tiers tiers, const IndexFilter& filter = {}) {
  addRewards(team.deck, {.tierMin = tiers.min, .tierMax = tiers.max}, Drop::both, team, filter);
}

/// The lower the tier, the stronger the card.
std::optional<Tiers> getMainCardTiers(bool isRegularSeason, bool isLate) {
  const int level = season().level.index;
  // Any one of these is enough for the strongest tiers; a low level in an early playoff round gets
  // no main card at all.
  if (isLate || level > 4 || (season().competition.isFullSeason() && isPastOpening())) {
    return Tiers{1, 3};
  }
  if (isRegularSeason || level > 2) return Tiers{2, 4};
  return std::nullopt;
}

void removeLayup(Team& team) {
  const std::optional<Index> layup =
      team.deck.findFirst([](const Card& card) { return card.is("layup"); });
  if (!layup) return;
  team.deck.erase(team.deck.begin() + *layup);
  rkLog("CPU rewards: removing layup.");
}

/// A small deck gains a card; a larger one gives up a Layup, which it has outgrown.
void resizeDeck(Team& team, int size, bool isRegularSeason) {
  if (size >= smallDeck) return removeLayup(team);
  addRandomCard(team, isRegularSeason ? Tiers{3, 7} : Tiers{2, 5});
}

}  // namespace

void addMissingCards(Team& team) {
  MODDABLE(addMissingCards, team);
  // As many spares as startingDeck has anyCard slots, since each such slot takes the next one
  // without a check for the end.
  std::array<std::string_view, 4> spares{"pass", "three", "layup", "deflection"};
  shuffle(spares);
  if (team.cards.size() >= startingDeck.size()) return;

  auto spare = spares.begin();
  // Fills by place, whatever the team already holds: with 13 cards it gains "layup", one spare and
  // then the foul.
  for (std::size_t slot = team.cards.size(); slot < startingDeck.size(); ++slot) {
    team.cards.emplace_back(startingDeck[slot] == anyCard ? *spare++ : startingDeck[slot]);
  }
  team.cards.emplace_back("foul");
}

void createDeck(Team& team) {
  MODDABLE(createDeck, team);
  team.deck.clear();
  int playerCards = 0;
  // Loops over a copy, so a change to team.cards on the way cannot upset the loop.
  for (const std::string& id : std::vector(team.cards)) {
    Card* entry = findCardEntry(id);
    if (!entry) {
      reportError(fmt::format("Unknown card: {} for {}", id, team.name));
      continue;
    }
    const CardPtr card = cloneCard(*entry);
    if (matchesScope(card->drop.scope, Drop::player) && playerCards < playerCardsInDeck) {
      // Counts known player cards alone, so other cards do not shift the positions. With three
      // cards per player, the fourth gets 1 + 3 / 3 = 2.
      card->position = 1 + playerCards++ / cardsPerPlayer;
    }
    team.deck.push_back(card);
  }
}

void addCPUrewards(Team& team, bool isRegularSeason) {
  MODDABLE(addCPUrewards, team, isRegularSeason);
  if (team.isHuman()) return;
  // The round alone would not do: during a league it already names the first playoff round, which
  // may be the semi-finals.
  const bool isLate = !isRegularSeason && season().currentRound >= semiFinalRound;
  if (isLate && season().level.index > 3 && team.deck.countCopies("upAndUnder") == 0) {
    return addCard(team, "upAndUnder");
  }

  // Measured before any card is added, and used for all the size checks below: a deck of 34 still
  // counts as small after its main card.
  const int size = length(team.deck);
  const std::optional<Tiers> tiers = getMainCardTiers(isRegularSeason, isLate);
  if (tiers && (size < fullDeck || isLate)) addRandomCard(team, *tiers);
  if (!addToMaintainShotDrawRatio(team, isRegularSeason)) resizeDeck(team, size, isRegularSeason);
  // Whole division: 30 cards ask for 30 / 14 = 2 fouls. One at most is added per call.
  if (team.deck.countCopies("foul") < size / cardsPerFoul) addCard(team, "foul");
}

bool addToMaintainShotDrawRatio(Team& team, bool isRegularSeason) {
  MODDABLE(addToMaintainShotDrawRatio, team, isRegularSeason);
  constexpr double leastShots = 1.0 / 4;
  constexpr double leastDraws = 3.0 / 16;
  const int shots = team.deck.countMatching(TFilter::isShot);
  const int draws = team.deck.countMatching(TFilter::obtainsCards);
  // A double, so the shares below are not cut to whole numbers, and at least 1, so an empty deck
  // does not divide by zero.
  const double size = std::max(length(team.deck), 1);
  rkLog("CPU rewards:", team.name, "cards", team.deck.size(), "shots", shots, shots / size, "draws",
        draws, draws / size);
  if (!isRegularSeason || !isPastOpening()) return false;

  // Shots come first, and one card ends the call. Of 40 cards, 9 shots are 0.225 and too few,
  // while 10 are enough; the result true keeps addCPUrewards from resizing the deck as well.
  if (shots / size < leastShots) {
    addRandomCard(team, {1, 6}, TFilter::isType(CardTypes::Shot));
    rkLog("CPU rewards: adding shot...");
    return true;
  }
  if (draws / size < leastDraws) {
    addRandomCard(team, {2, 5}, TFilter::obtainsCards);
    rkLog("CPU rewards: adding draw card...");
    return true;
  }
  return false;
}

}  // namespace marrowick
