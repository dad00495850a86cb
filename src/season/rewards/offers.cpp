/*
 * Makes up the cards offered to a team and carries out the answer. `createRewardOffer` picks the
 * source of the cards by period, and `takeReward` goes by the same period to decide whether the
 * pick changes the deck, joins the match or activates an event. An event's offer leans on state in
 * the event catalogue: `prepare` fills the event's `data`, and `activate` or `skip` is called on
 * that same event later. It should therefore be answered before the event is prepared again.
 */
#include "season/rewards/offers.h"

#include <fmt/core.h>

#include "core/log.h"
#include "core/random.h"
#include "core/scripting/moddable.h"
#include "rules/cards/cards.h"
#include "rules/play/moves.h"
#include "season/rewards/events.h"
#include "season/season.h"
#include "season/teams/standings.h"

namespace marrowick {
namespace {

// The lower the tier, the stronger the card.
constexpr Tiers bestTier{1, 1};
constexpr Tiers strongTiers{1, 3};
constexpr Tiers anyTier{1, highestOfferedTier};

// The offers before a game and at a break all come through here, so each of them is made for a
// human team and with both drop scopes.
void offer(Pile& pile, const TeamRef& team, Tiers tiers, int count = 1) {
  addRewards(pile, {.count = count, .tierMin = tiers.min, .tierMax = tiers.max, .human = true},
             Drop::both, team);
}

ParticipantPtr findSide(const Game& game, const Team& team, std::string_view operation) {
  // A script may ask for a break's offer with no match under way.
  for (const ParticipantPtr& side : {game.player, game.enemy}) {
    // The team is matched by address, so a copy of it with the same name is not found. Either side
    // may be null.
    if (side && side->originalTeam.get() == &team) return side;
  }
  throw ScriptError(fmt::format("{}: {} is not playing in the match", operation, team.name));
}

// The numbers are fixture numbers counted from 1. An empty list means that the fixture has no
// essential card.
std::vector<std::string_view> getEssentialCardIDs() {
  switch (season().currentFixture.ordinal()) {
    case 3: return {"upAndUnder", "fullCourtPass", "pumpFake"};
    case 7: return {"freeAgent"};
    case 11:
      if (season().competition.isFullSeason()) {
        return {"coachChallenge", "cleanup", "offensiveRebound"};
      }
      return {};
    default: return {};
  }
}

Pile getPreGameCards(const TeamRef& team) {
  Pile pile;
  offerPreGameCard(pile, team, season().currentFixture.ordinal());
  // The first card is already in the pile, so it counts when the essential cards are looked for.
  // An essential card replaces the two further ones, which makes an offer of two cards and not
  // three.
  if (!givePlayerEssentialCards(pile, team)) offerFurtherPreGameCards(pile, team);
  return pile;
}

Pile prepareEvent(RewardEvent& event, Team& team) {
  event.prepare(event, team);
  Pile pile;
  // The pile keeps the order of `drops`, so a place in the offer is also the option number that
  // `activate` expects. Both lists point to the same cards.
  for (const EventOffer& option : event.data.drops) pile.push_back(option.card);
  return pile;
}

Origin getOrigin(RewardPeriod period) {
  // Quarter breaks must be tested first, because they are breaks too. What is left for `temporary`
  // is the breaks after a tie.
  if (isQuarterBreak(period)) return Origin::rewards;
  return isBreak(period) ? Origin::temporary : Origin::mainDeck;
}

void takeIntoMatch(Game& game, Participant& side, Card& card, RewardPeriod period) {
  moveCard(game, side, side, card, nullptr, side.drawPile, CardPosition::shuffle, Notify::no);
  if (!isQuarterBreak(period)) return;
  rkLog("REWARDS: Adding card to draw pile", card.name);
  // The side keeps a separate copy, which `createRewardOffer` presents again at `gameOver`. A card
  // picked at a tie break returns before this and is not offered again.
  side.rewards.push_back(cloneCard(card));
}

}  // namespace

RewardOffer createRewardOffer(const TeamRef& team, RewardPeriod period, const Game& game) {
  MODDABLE(createRewardOffer, team, period, game);
  RewardOffer made{.period = period, .team = team.team};
  if (isBreak(period)) {
    // The bonus test is made at halftime alone, so `isBonusLocked` stays false at the other
    // breaks.
    const bool withBonus = period == RewardPeriod::halftime && teamCanHaveBonus(team);
    made.side = findSide(game, *made.team, "createRewardOffer");
    made.isBonusLocked = period == RewardPeriod::halftime && !withBonus;
    offerBreakCards(made.pile, team, period, withBonus);
  } else if (period == RewardPeriod::gameOver) {
    made.side = findSide(game, *made.team, "createRewardOffer");
    made.pile = made.side->rewards;
  } else if (period == RewardPeriod::preGame) {
    made.pile = getPreGameCards(team);
  } else {
    // Every remaining number lands here, and `getRewardEvent` throws for those that are no event,
    // `noEvent` among them.
    made.pile = prepareEvent(getRewardEvent(period), *made.team);
  }
  // This writes to the cards themselves, so the piles that share them, such as an event's `drops`,
  // see the new origin as well.
  for (const CardPtr& card : made.pile) card->origin = getOrigin(period);
  return made;
}

void takeReward(const RewardOffer& offer, Index choice, Game& game) {
  MODDABLE(takeReward, offer, choice, game);
  if (choice >= offer.pile.size()) {
    throw ScriptError(fmt::format("takeReward: there is no card {}, for the offer holds {}",
                                  choice.ordinal(), offer.pile.size()));
  }
  const CardPtr card = offer.pile[choice];
  if (isEvent(offer.period)) {
    RewardEvent& event = getRewardEvent(offer.period);
    // The event gets the place and not the card, since what a pick does to the deck is its own
    // affair.
    event.activate(event, choice);
  } else if (isBreak(offer.period)) {
    takeIntoMatch(game, *findSide(game, *offer.team, "takeReward"), *card, offer.period);
  } else {
    rkLog("REWARDS: Adding card to main deck", card->name);
    // The deck receives its own copy, so later changes to the offered card do not reach it.
    offer.team->deck.push_back(cloneCard(*card));
  }
}

void skipReward(const RewardOffer& offer) {
  MODDABLE(skipReward, offer);
  // The other offers change neither deck nor match until a card is taken, so there is nothing to
  // undo.
  if (!isEvent(offer.period)) return;
  RewardEvent& event = getRewardEvent(offer.period);
  if (event.skip) event.skip(event);
}

void addRewards(Pile& pile, const RewardRequest& request, Drop dropScope, const TeamRef& team,
                const IndexFilter& filter) {
  MODDABLE(addRewards, pile, request, dropScope, team, filter);
  // A full season draws at the highest level, whatever level the season itself has.
  const int level = season().competition.isFullSeason() ? highestLevel : season().level.index;
  pickRewards(pile, request, level, dropScope, *team.team, filter);
}

void offerPreGameCard(Pile& pile, const TeamRef& team, int fixtureNumber) {
  // The lucky fixtures are 2, 5, 8, 11, 14 and 17. Fixture 20 fits the pattern but is shut out by
  // the limit.
  const bool isLuckyDay = fixtureNumber % 3 == 2 && fixtureNumber < 20;
  offer(pile, team, isLuckyDay ? bestTier : strongTiers);
}

void offerFurtherPreGameCards(Pile& pile, const TeamRef& team) {
  offer(pile, team, anyTier, 2);
}

void offerBreakCards(Pile& pile, const TeamRef& team, RewardPeriod period, bool withBonus) {
  offer(pile, team, {3, 6});
  // Every break but halftime ends here with two cards, the second from any tier. Halftime has two,
  // or three with the bonus.
  if (period != RewardPeriod::halftime) return offer(pile, team, anyTier);
  const bool isTournament = season().competition.index == CompetitionKind::tournament;
  offer(pile, team, isTournament ? bestTier : Tiers{1, 5});
  if (withBonus) offer(pile, team, strongTiers);
}

bool givePlayerEssentialCards(Pile& pile, const TeamRef& team) {
  MODDABLE(givePlayerEssentialCards, pile, team);
  Pile templates;
  for (const std::string_view id : getEssentialCardIDs()) templates.add(cardEntry(id));
  return !templates.empty() && ensurePlayerHasOneOfCards(pile, team, templates);
}

bool ensurePlayerHasOneOfCards(Pile& pile, const TeamRef& team, const Pile& templates) {
  MODDABLE(ensurePlayerHasOneOfCards, pile, team, templates);
  const auto isThere = [&](const CardPtr& entry) {
    // One copy of any template is enough to stop the gift: at fixture 3, a deck with `pumpFake`
    // gets neither of the other two.
    return pile.countCopies(entry->cardID) + team->deck.countCopies(entry->cardID) > 0;
  };
  if (templates.empty() || std::ranges::any_of(templates, isThere)) return false;
  // It has to be a clone, because `createRewardOffer` sets `origin` on the cards of the pile and
  // must not alter the template.
  pile.push_back(cloneCard(*randomElement(templates)));
  return true;
}

void describe(Fields<ScheduledReward>& fields) {
  fields.add("period", &ScheduledReward::period);
  fields.add("team", &ScheduledReward::team);
}

void describe(Fields<RewardOffer>& fields) {
  fields.add("period", &RewardOffer::period);
  fields.add("team", &RewardOffer::team);
  fields.add("side", &RewardOffer::side);
  fields.add("pile", &RewardOffer::pile);
  fields.add("isBonusLocked", &RewardOffer::isBonusLocked);
}

}  // namespace marrowick
