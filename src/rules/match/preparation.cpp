/*
 * Turns two teams into the two sides of a match. `prepareBattle` keeps a strict order: it sets the
 * computer's strength, lets `prepareParticipant` copy the maxima into the current values, links
 * each side to its team and fills its draw pile, and only then draws the opening hands. Draw piles
 * are filled with clones, so that what happens to a card in play leaves the team's deck alone
 * unless it is carried back on purpose.
 */
#include "rules/match/preparation.h"

#include "core/log.h"
#include "core/numbers.h"
#include "core/random.h"
#include "core/scripting/moddable.h"
#include "core/scripting/script_form.h"
#include "rules/cards/cards.h"
#include "rules/play/draws.h"
#include "rules/templates/filters.h"

namespace marrowick {
namespace {

// What the computer starts a campaign with.
constexpr int firstDrawCount = 5;
constexpr int firstStamina = 5;
constexpr int beginnersFirstStamina = 4;

constexpr int computerHandSize = 15;

/// It gains stamina only once it can draw no more.
void setShortSeasonCPU(Participant& enemy, const Game& game) {
  const MatchSetup& setup = game.setup;
  const bool isBeginner = setup.competitionIndex == MatchSetup::tournament && setup.levelIndex == 1;
  const int stamina = isBeginner ? beginnersFirstStamina : firstStamina;
  const RampValue draw = increaseDuringSeason(firstDrawCount, setup.draw, setup.currentFixture);
  // With a limit of 7 draws, fixture 3 gives 7 and is not yet capped, so stamina stays at its
  // start. Fixture 4 is capped, and stamina then counts from the first fixture as well: from 5 it
  // becomes 8, if `setup.stamina` allows.
  enemy.drawCount = draw.value;
  enemy.energyMax = draw.capped
                        ? increaseDuringSeason(stamina, setup.stamina, setup.currentFixture).value
                        : stamina;
}

CardPtr cloneForMatch(Card& deckCard, const Team& team) {
  const CardPtr clone = cloneCard(deckCard);
  clone->playerName = getPlayerNameForCard(team, *clone);
  // Only the clone becomes free; the deck card keeps its cost for later matches.
  if (team.shotsCostZero && TFilter::is2P({}, *clone)) clone->cost = 0;
  rkLog("-", clone->name, clone->costToPlay);
  return clone;
}

/// A team event marks deck cards for the next match only.
void clearOneMatchMarks(Card& deckCard) {
  if (deckCard.param(Param::UNSTOPPABLE) == temporaryFlag) {
    deckCard.params.erase(std::string(Param::UNSTOPPABLE));
  }
  deckCard.costToPlay = deckCard.cost;
}

}  // namespace

void prepareBattle(Game& game, Team& home, Team& away) {
  MODDABLE(prepareBattle, game, home, away);
  game.enemy = createParticipant();
  game.player = createParticipant();
  game.isHomeGame = home.selected != TeamControl::computer;
  Team& top = game.isHomeGame ? away : home;
  Team& bottom = game.isHomeGame ? home : away;

  const bool isAgainstComputer = top.selected == TeamControl::computer;
  if (isAgainstComputer && game.setup.competitionIndex == MatchSetup::fullSeason) {
    setFullSeasonCPU(*game.enemy, game.setup);
  } else if (isAgainstComputer) {
    setShortSeasonCPU(*game.enemy, game);
  }
  prepareParticipant(*game.enemy);
  prepareParticipant(*game.player);
  // Comes after `prepareParticipant`, which would overwrite it with `handSize`.
  if (isAgainstComputer) game.enemy->handSizeCurrent = computerHandSize;

  // Each call shuffles a draw pile, so swapping the two would change what a given seed deals.
  prepareTeam(*game.enemy, top, game);
  prepareTeam(*game.player, bottom, game);
  drawCards(game, *game.enemy);
  drawCards(game, *game.player);
}

void prepareTeam(Participant& side, Team& sourceTeam, const Game& game) {
  MODDABLE(prepareTeam, side, sourceTeam, game);
  side.originalTeam = sourceTeam.shared_from_this();
  // Shares ownership with the team and points at its deck, so a change made through `side.deck` is
  // a change to the team.
  side.deck = PilePtr(side.originalTeam, &sourceTeam.deck);
  side.name = sourceTeam.name;
  side.rewards.clear();
  setupDrawPile(side, sourceTeam, game);
}

// Scripts prepare a side of the current match.
SCRIPT_FORM(prepareTeam, [](Participant& side, Team& sourceTeam) {
  prepareTeam(side, sourceTeam, currentGame());
});

void setupDrawPile(Participant& participant, Team& seasonTeam, const Game& game) {
  MODDABLE(setupDrawPile, participant, seasonTeam, game);
  // Returns before the deck is read: the pile is not shuffled, and the team's marks and its count
  // of free shots are not used up.
  if (cards().trailerCards && &participant == game.player.get()) {
    participant.drawPile = *cards().trailerCards;
    return;
  }
  rkLog("Setup draw pile for", seasonTeam.name);
  participant.drawPile.clear();
  // Walks a copy of the deck, so that a change to the deck meanwhile can't upset the loop.
  for (const CardPtr& deckCard : Pile(seasonTeam.deck)) {
    participant.drawPile.push_back(cloneForMatch(*deckCard, seasonTeam));
    // Must follow the cloning, which is what takes the marks into the match.
    clearOneMatchMarks(*deckCard);
  }
  shuffle(participant.drawPile);
  // Counts down once per draw pile, after the clones have read it: 2 becomes 1 and lasts for
  // another match, while 1 becomes 0 and is reset.
  if (seasonTeam.shotsCostZero && --*seasonTeam.shotsCostZero <= 0) {
    seasonTeam.shotsCostZero.reset();
  }
}

SCRIPT_FORM(setupDrawPile, [](Participant& participant, Team& seasonTeam) {
  setupDrawPile(participant, seasonTeam, currentGame());
});

RampValue increaseDuringSeason(int startValue, int endValue, int currentFixture) {
  MODDABLE(increaseDuringSeason, startValue, endValue, currentFixture);
  // The subtraction is done in 64 bits and the sum saturates, so extreme values from scripts can't
  // overflow. From 5 up to 7, fixture 3 gives 4 + 3 = 7, not capped; fixture 4 gives 8, returned
  // as 7 and capped.
  const int value = addSaturated(startValue - std::int64_t{1}, currentFixture);
  return {std::min(value, endValue), value > endValue};
}

void setFullSeasonCPU(Participant& enemy, const MatchSetup& setup) {
  MODDABLE(setFullSeasonCPU, enemy, setup);
  constexpr int staminaAboveFixture = 3;
  const int fixture = setup.currentFixture;
  // Before the limit, this gives 5 in fixture 1, 6 in fixtures 2 to 6, and the fixture's own
  // number from 7 on.
  const int draw = fixture == 1 ? firstDrawCount : std::max(firstDrawCount + 1, fixture);
  enemy.drawCount = std::min(draw, setup.draw);
  // Before the limit, fixtures 1 and 2 give 5, and fixture 3 gives 6.
  enemy.energyMax = std::min(std::max(fixture + staminaAboveFixture, firstStamina), setup.stamina);
}

void describe(Fields<RampValue>& fields) {
  fields.spread();
  fields.add("value", &RampValue::value);
  fields.add("capped", &RampValue::capped);
}

}  // namespace marrowick
