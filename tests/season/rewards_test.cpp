/*
 * Checks which cards and events a team is offered around its matches, and what taking or skipping
 * them does to its deck. A test makes an offer, takes one of its options by place and then looks
 * at the deck, the current game or the next match. The TeamEvents tests set the deck first, since
 * it decides which events suit the team and what they offer. Season, teams, events and current
 * game are shared, so a later step sees what earlier ones changed.
 */
#include <set>

#include "core/lists.h"
#include "core/scripting/fields.h"
#include "core/scripting/globals.h"
#include "core/text.h"
#include "season/rewards/drop_statistics.h"
#include "season/schedule/played_match.h"
#include "season/season_fixture.h"
#include "season/teams/decks.h"

namespace marrowick {
namespace {

using testing::AnyOf;
using testing::ElementsAre;
using testing::IsEmpty;
using enum RewardPeriod;

class Rewards : public SeasonFixture {
 protected:
  Rewards() { startStandardCampaign("EU", CompetitionKind::tournament); }

  static Team& team() { return season().team(0); }

  // The steps depend on each other: getMatchSetup takes no argument and so relies on the match
  // chosen before it, and the game must be current before it is prepared. A further call begins
  // another match with the deck as it then stands.
  static Game& startMatch() {
    chooseMatch(*findNextHumanGame());
    setCurrentGame(createNewGame(getMatchSetup()));
    prepareCurrentMatch(currentGame());
    return currentGame();
  }
};

TEST_F(Rewards, OnlyThePicksOfTheQuarterBreaksCanBeKept) {
  const Participant& side = *startMatch().player;
  const std::size_t deckSize = team().deck.size();
  Pile picks;
  for (const RewardPeriod period : {firstQuarter, halftime, tiedRegulation}) {
    const RewardOffer offer = createRewardOffer(team(), period, currentGame());
    takeReward(offer, 1, currentGame());
    picks.push_back(offer.pile[1]);
    // A pick can be drawn in the running match at once, though the team's deck stays as it was.
    EXPECT_TRUE(side.drawPile.holds(*picks.back()));
  }
  EXPECT_EQ(picks[1]->drop.tier, 1) << "at a tournament's halftime";
  EXPECT_EQ(picks[2]->origin, Origin::temporary);
  EXPECT_EQ(team().deck.size(), deckSize);

  // Changes the card during the match, to show below that the improved card is the one kept and
  // not a new one of its kind.
  permanentCardUpgrade(*picks[0], *currentGame().player, [](Card& card) { card.cost = 42; });
  const RewardOffer kept = createRewardOffer(team(), gameOver, currentGame());
  // The third pick is temporary and is therefore missing from the choice of what to keep.
  EXPECT_EQ(idsOf(kept.pile), idsOf({picks[0], picks[1]}));
  takeReward(kept, 0, currentGame());
  EXPECT_EQ(std::tie(team().deck.back()->cost, team().deck.back()->origin),
            std::tuple(42, Origin::mainDeck));
}

TEST_F(Rewards, HalftimesThirdCardMustBeEarned) {
  startMatch();
  // Place 10 still earns the bonus and 11 does not, so the offer shrinks from three cards to two
  // and is marked as locked.
  for (const int place : {10, 11}) {
    team().canHaveBonus.back() = place;
    const RewardOffer offer = createRewardOffer(team(), halftime, currentGame());
    EXPECT_EQ(offer.isBonusLocked, place == 11);
    EXPECT_EQ(offer.pile.size(), place == 11 ? 2 : 3);
  }
}

TEST_F(Rewards, BeforeSomeGamesAnEssentialCardIsOffered) {
  const auto offerAt = [](int fixture) {
    // Games are counted from 1 in these checks, while currentFixture counts from 0.
    season().currentFixture = fixture - 1;
    return createRewardOffer(team(), preGame, currentGame()).pile;
  };
  EXPECT_EQ(offerAt(2).front()->drop.tier, 1);
  EXPECT_EQ(offerAt(11).size(), 3);
  EXPECT_EQ(offerAt(7).back()->cardID, "freeAgent");
  EXPECT_EQ(offerAt(7).size(), 2);
  // Game 7 offers two cards, the last of them freeAgent, as long as the deck has none. Once it has
  // one, three other cards are offered in the usual number.
  team().deck = makeDeck("freeAgent");
  EXPECT_EQ(offerAt(7).size(), 3);
  season().competition.season = LeagueStage::twice;
  EXPECT_THAT(offerAt(11).at(1)->cardID, AnyOf("coachChallenge", "cleanup", "offensiveRebound"));
}

TEST_F(Rewards, TwoHumansTakeTurnsAndOnlyTheOneStillInGetsAnEvent) {
  startCustomCampaign(LeagueStage::none, {}, {.humans = {0, 1}});
  const MatchupPtr match = findNextHumanGame();
  const ScheduledRewards before = chooseMatch(*match);
  ASSERT_EQ(before.size(), 2);
  // Both humans get a turn before the match, the home team first.
  EXPECT_EQ(before[0].team.team, season().teams[match->home]);

  // The list passed here names the away team, and it is that team which receives the event after
  // the game over reward.
  const ScheduledRewards after = scheduleGameOverRewards(startMatch(), {match->away});
  ASSERT_EQ(after.size(), 2);
  EXPECT_EQ(after[0].period, gameOver);
  EXPECT_TRUE(isEvent(after[1].period));
  EXPECT_EQ(after[1].team.team, season().teams[match->away]);
}

TEST_F(Rewards, AModIsOfferedOnlyTheCardsThatTheSeasonHasUnlocked) {
  const TeamPtr team = std::make_shared<Team>();
  // Asking for 200 cards is meant to exhaust what is on offer, so a card missing from the pile was
  // not available. The counts of 1 show that none is repeated to fill it up.
  const Value everything = makeTable({{"count", 200}, {"human", true}});
  for (const LeagueStage league : {LeagueStage::once, LeagueStage::twice}) {
    season().competition.season = league;
    season().level.index = 5;
    const auto pile = std::make_shared<Pile>();
    // Called through the global by its name, as a script would, with the pile passed in and filled
    // in place.
    callGlobal("addRewards", {toValue(pile), everything, global("Drop.both"), toValue(team)});
    EXPECT_EQ(pile->countCopies("kickBall"), 1);
    EXPECT_EQ(pile->countCopies("underdog"), league == LeagueStage::twice ? 1 : 0);
  }
}

TEST_F(Rewards, DropStatisticsCountEveryOffer) {
  startCustomCampaign(LeagueStage::once, {}, {.teams = 4});
  // No seasons at all must still give averages of zero, not the result of a division by zero.
  testDrops(0);
  EXPECT_TRUE(wasLogged("Dunk 0 0.00/season 0.00%"));
  // A deck of 16, then nine cards in each of three fixtures, and one bonus card.
  testDrops(2);
  // One season makes 16 + 3 * 9 + 1 = 44 drops, and two make 88.
  EXPECT_TRUE(wasLogged("Total drops:  88"));
}

class TeamEvents : public Rewards {
 protected:
  static RewardPeriod periodOf(std::string_view icon) {
    // An event's place in the list gives its period. The icon must exist, as an unknown one would
    // give the place after the last.
    return periodOfEvent(std::ranges::find(rewardEvents(), icon, &RewardEvent::icon) -
                         rewardEvents().begin());
  }

  // Returns the event's own measure for this deck: 0 if it does not suit, 2 for a second choice
  // and 3 for a first. The deck is replaced and stays so after the call.
  static int allowance(std::string_view icon, std::string_view deck) {
    team().deck = makeDeck(deck);
    return getRewardEvent(periodOf(icon)).allow(team());
  }

  // Goes straight to the named event without the random draw, so it can be met with a deck that
  // the draw would not allow.
  static RewardOffer meet(std::string_view icon, std::string_view deck) {
    team().deck = makeDeck(deck);
    return createRewardOffer(team(), periodOf(icon), currentGame());
  }

  static std::vector<std::string> captions(const RewardOffer& offer) {
    std::vector<std::string> titles;
    // The titles are read from the shared event and not from the offer, so they have to be read
    // before the same event is met again.
    for (const EventOffer& option : getRewardEvent(offer.period).data.drops)
      titles.push_back(option.title);
    return titles;
  }
};

TEST_F(TeamEvents, SecondChoicesWaitUntilThereIsNoFirst) {
  // The deck has the specials for which the next test expects just 2 from home and veteranCoach,
  // so the draws have second choices to pass over.
  team().deck = makeDeck("superfansSpecial superfansSpecial superstarSpecial analyticsSpecial");
  // The draw is random, so it is repeated; one event below 3 among the fifty would fail.
  for (int draw = 0; draw < 50; ++draw)
    EXPECT_EQ(getRewardEvent(getRandomEvent(team())).allow(team()), 3);
  disableAllEventsExcept("destroy");
  // With two cards the one event left is drawn even though nothing else competes with it. With a
  // single card it no longer suits, and the answer is noEvent.
  team().deck.resize(2);
  EXPECT_EQ(getRandomEvent(team()), periodOf("destroy"));
  team().deck.resize(1);
  EXPECT_EQ(getRandomEvent(team()), noEvent);
}

TEST_F(TeamEvents, EachKnowsWhichDecksItSuits) {
  const std::tuple<const char*, const char*, int> cases[]{
      {"training", "three", 3},
      {"training", "jabStep rebound", 0},
      {"trade", "", 0},
      {"cardio", "dunk pass rebound", 2},
      {"unstoppable", "dunk three hookShot heatCheck pass", 2},
      {"starter", "dunk pass showAndGo heatCheck", 2},
      {"trickOrTreat", "dunk", 3},
      {"trickOrTreat", "three hookShot circusShot", 0},
      {"home", "superfansSpecial", 3},
      {"home", "superfansSpecial superfansSpecial", 2},
      {"media", "dunk splash block", 2},
      {"add", "layup block dunk dunk", 2},
      {"veteranCoach", "superstarSpecial analyticsSpecial", 2},
      {"clock", "pass block foul steal", 2}};
  for (const auto& [icon, deck, expected] : cases)
    EXPECT_EQ(allowance(icon, deck), expected) << icon << ": " << deck;
}

TEST_F(TeamEvents, AnImprovementIsPreviewedAndThenMade) {
  // An event, the one card of the deck, the value that must rise by one, and the caption of the
  // single option.
  const std::tuple<const char*, const char*, std::string_view, const char*> cases[]{
      {"unstoppable", "dunk", Param::UNSTOPPABLE, ""},
      {"starter", "dunk", Param::ESSENTIAL, "Upgrade"},
      {"double", "fastBreak", Param::ENERGY, "3‡[gfx:NRG] => 4‡[gfx:NRG]"},
      {"drawPlus", "jabStep", Param::DRAW, "2‡[gfx:DRAW] => 3‡[gfx:DRAW]"},
      {"media", "dunk", Param::NOISE, "5 => 6"},
      {"clock", "pass", Param::INSTANT, "Make instant"}};
  for (const auto& [icon, id, key, caption] : cases) {
    SCOPED_TRACE(icon);
    const RewardOffer offer = meet(icon, id);
    // This refers to the deck's own card, so the checks after taking the reward also show that it
    // was improved in place and not exchanged.
    const Card& card = *team().deck.front();
    const int before = cardEntry(id).param(key);
    EXPECT_THAT(captions(offer), ElementsAre(caption));
    EXPECT_EQ(offer.pile.at(0)->param(key), before + 1);
    // The preview is raised on the offered card alone; until the reward is taken the deck's card
    // keeps its value.
    EXPECT_EQ(card.param(key), before);
    takeReward(offer, 0, currentGame());
    EXPECT_EQ(card.param(key), before + 1);
    EXPECT_EQ(card.name, cardEntry(id).name + "+");
  }
}

TEST_F(TeamEvents, CardioPrefersDearCardsAndLeavesNoPreviewBehind) {
  const auto isAtItsCost = [](const CardPtr& card) { return card->costToPlay == card->cost; };
  const RewardOffer offer = meet("cardio", "pass pass three pass pass");
  // The three costs 3 and comes first although it stands in the middle of the deck. Two of the
  // four passes, at 1 each, fill the other places.
  EXPECT_THAT(captions(offer), ElementsAre("3 => 2", "1 => 0", "1 => 0"));
  // This preview is written on the deck's card itself: costToPlay falls to 2 while cost stays at
  // 3. Skipping or taking must therefore put the cards that were not chosen back to their cost.
  EXPECT_EQ(team().deck[2]->costToPlay, 2);
  skipReward(offer);
  EXPECT_TRUE(std::ranges::all_of(team().deck, isAtItsCost));

  takeReward(meet("cardio", "pass three"), 0, currentGame());
  EXPECT_EQ(std::tie(team().deck[1]->name, team().deck[1]->cost), std::tuple("Three+", 2));
  EXPECT_TRUE(std::ranges::all_of(team().deck, isAtItsCost));
}

TEST_F(TeamEvents, TrickOrTreatLastsOneMatch) {
  // Starts a new match on each call, so the second of two calls shows whether the effect has worn
  // off. The deck is a single dunk, which makes it the first card in hand.
  const auto nextDunk = [] {
    const Card& dunk = *startMatch().player->hand.at(0);
    return std::pair(dunk.param(Param::UNSTOPPABLE) > 0, dunk.cost);
  };
  takeReward(meet("trickOrTreat", "dunk"), 0, currentGame());
  EXPECT_EQ(nextDunk(), std::pair(true, 2));
  EXPECT_EQ(nextDunk(), std::pair(false, 2));
  // The first option made the dunk unstoppable at its usual cost of 2. This one makes it free
  // instead, and again for one match.
  takeReward(meet("trickOrTreat", "dunk"), 1, currentGame());
  EXPECT_EQ(nextDunk(), std::pair(false, 0));
  EXPECT_EQ(nextDunk(), std::pair(false, 2));
}

TEST_F(TeamEvents, TrainingReplacesACardAndKeepsItsPlayer) {
  // The first option leaves the deck as it is.
  takeReward(meet("training", "deflection foul"), 0, currentGame());
  EXPECT_EQ(idsOf(team().deck), "deflection foul");
  const RewardOffer offer = meet("training", "deflection foul");
  takeReward(offer, 2, currentGame());
  EXPECT_THAT(idsOf(team().deck), AnyOf("foul steal", "foul fastBreak"));
  // The new card goes to the end of the deck but takes over the position of the first card of the
  // offer.
  EXPECT_EQ(team().deck.back()->position, offer.pile[0]->position);
  // A deck with nothing to replace must give an empty offer, even though the event was met.
  EXPECT_THAT(meet("training", "foul").pile, IsEmpty()) << "the deck has changed since the draw";
}

TEST_F(TeamEvents, ATradeSwapsCardsWithAComputerTeam) {
  // With equal decks everywhere no partner is found, so the offer below can come only from the
  // team whose deck is changed next.
  for (const TeamPtr& other : season().teams) other->deck = makeDeck("dunk block pass");
  EXPECT_EQ(allowance("trade", "pass"), 0);
  Team& partner = season().team(5);
  partner.deck = makeDeck("dunk pass steal steal");
  const RewardOffer offer = meet("trade", "pass");
  // The team's own card comes first, then the two options. The partner's second steal is not
  // listed again, nor is the pass it already shares with the team.
  EXPECT_EQ(idsOf(offer.pile), "pass steal dunk");
  EXPECT_EQ(
      getRewardEvent(offer.period).info,
      "[color:#ffc855]Milan[color:#eeeeee] is offering two options for your [color:#ffc855]Pass");
  takeReward(offer, 1, currentGame());
  EXPECT_EQ(idsOf(team().deck), "steal");
  // The exchange works on both decks: one steal has left the partner, the other remains, and the
  // pass has arrived.
  EXPECT_EQ(idsOf(partner.deck), "dunk pass steal pass");

  // Another order of the partner's cards, with the steals apart, must lead to the same offer.
  partner.deck = makeDeck("steal dunk steal");
  EXPECT_EQ(idsOf(meet("trade", "pass").pile), "pass steal dunk");
}

TEST_F(TeamEvents, OthersAddOrRemoveACard) {
  const std::tuple<const char*, int, const char*> cases[]{
      {"home", 2, "dunk highlightReelSpecial"},
      {"veteranCoach", 1, "dunk analyticsSpecial"},
      {"add", 0, "dunk dunk"},
      {"destroy", 0, ""}};
  for (const auto& [icon, choice, deck] : cases) {
    takeReward(meet(icon, "dunk"), choice, currentGame());
    EXPECT_EQ(idsOf(team().deck), deck);
    // Compares the pointers, not the names: the two dunks must be separate cards, or improving one
    // would change both.
    EXPECT_EQ(std::set(team().deck.begin(), team().deck.end()).size(), team().deck.size());
  }
}

}  // namespace
}  // namespace marrowick
