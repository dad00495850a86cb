/*
 * Checks the screen on which a team picks cards before, during and after a match, and what a pick
 * does to the hand, the match and the deck. A test stages a match first, because the screen, the
 * team and the offer are all read from the game on the table. It then either opens a screen for
 * one period directly or plays on to the next break. A pick in a break belongs to the match alone,
 * until the end offers those cards for the deck.
 */
#include "screens/rewards/reward_screen.h"

#include "engine/input/focus.h"
#include "game_support/match_driver.h"
#include "season/rewards/events.h"
#include "season/teams/decks.h"
#include "widgets/screen.h"

namespace marrowick {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

std::vector<std::string> idsOf(const Pile& pile) {
  std::vector<std::string> ids;
  for (const CardPtr& card : pile) ids.push_back(card->cardID);
  return ids;
}

class RewardScreen : public MatchDriver {
 protected:
  void startMatch(CampaignPlan plan = {}) {
    // Short quarters keep the played matches quick. This overrides whatever the plan says.
    plan.quarterMinutes = 1;
    stageCampaign(plan);
    stageNextMatch();
    settle();
  }

  /// Over the match that is on the table.
  void open(RewardPeriod period) {
    createRewardsScreen(team(), period, false);
    waitForCards();
  }

  void openEvent(std::string_view icon) {
    // A period for an event is made from its place in the list, so the icon must be one that the
    // list has.
    const auto event = std::ranges::find(rewardEvents(), icon, &RewardEvent::icon);
    open(periodOfEvent(event - rewardEvents().begin()));
  }

  void playToBreak() {
    playPeriod(Controls::autoPlay);
    waitForCards();
  }

  /// Answers the card's id.
  std::string take(Index place) {
    // Holds the card itself, since the click may replace the offer that the pile belongs to.
    const CardPtr card = offered().at(place);
    click(card->okvirID);
    waitForCards();
    return card->cardID;
  }

  void waitForCards() { wait(1); }

  static Team& team() { return *currentGame().player->originalTeam; }
  static const Pile& offered() { return rewardView().offer.pile; }
};

TEST_F(RewardScreen, IsAnsweredOnceHoweverOftenThePlayerPresses) {
  startMatch({.twoHumans = true});
  // With two human teams a second screen follows the first, and stray presses could land on it.
  const TeamPtr first = currentGame().player->originalTeam;
  const TeamPtr second = currentGame().enemy->originalTeam;
  // Each answer looks up the offer when it is called, because every round deals new cards.
  const std::function<void()> answers[] = {[&] { clickWithoutSettling(offered()[0]->okvirID); },
                                           [&] { clickWithoutSettling("Skip"); },
                                           [&] { pressWithoutSettling("ESC"); }};
  const std::size_t deckSize = first->deck.size();
  for (const auto& answer : answers) {
    openRewards({{RewardPeriod::preGame, *first}, {RewardPeriod::preGame, *second}}, false);
    waitForCards();
    // Taken before the answer, while offered() still means the first team's cards.
    const Target otherCard(offered()[1]->okvirID);
    answer();
    // These three come without any settling after the answer, as from an impatient player. None
    // may count for the second team.
    clickWithoutSettling(otherCard);
    clickWithoutSettling("Skip");
    pressWithoutSettling("ESC");
    settle();
    EXPECT_TRUE(isOnTop(ScreenId::reward));
    EXPECT_EQ(rewardView().offer.team, second);
    EXPECT_FALSE(rewardView().isAnswered);
  }
  // Of the three rounds, only the one that clicked a card adds to the deck.
  EXPECT_THAT(first->deck, SizeIs(deckSize + 1));

  // Wraps the game's function in one that counts and then calls it, so starting twice would be
  // seen even if the screen looked right.
  console(
      "EXEC:starts = 0 local start = startNewMatch "
      "startNewMatch = function(...) starts = starts + 1 start(...) end");
  pressWithoutSettling("ESC");
  press("ESC");
  EXPECT_TRUE(isOnTop(ScreenId::match));
  EXPECT_EQ(console("EXEC:rkLog(starts)"), "1");
}

TEST_F(RewardScreen, APickAtABreakJoinsTheMatchAndIsOfferedForTheDeckAfterIt) {
  startMatch();
  const TeamPtr human = currentGame().player->originalTeam;
  const std::vector<std::string> deckBefore = idsOf(human->deck);

  playToBreak();
  const CardPtr card = offered().at(1);
  const std::string first = take(1);
  const Participant& side = *currentGame().player;
  EXPECT_TRUE(side.drawPile.holds(*card) || side.hand.holds(*card));
  expectScreenInStep();

  // The second break is skipped, so the offer after the match has two cards and not three.
  playToBreak();
  click("Skip");
  playToBreak();
  const std::string third = take(0);
  // The deck itself stays as it was until the match is over.
  EXPECT_EQ(idsOf(human->deck), deckBefore);

  playToBreak();
  ASSERT_TRUE(shows("SELECT A CARD TO KEEP"));
  EXPECT_THAT(idsOf(offered()), ElementsAre(first, third));
  // Of the two picks only one may be kept. The second in the offer is the one from the third
  // break.
  take(1);
  ASSERT_THAT(human->deck, SizeIs(deckBefore.size() + 1));
  EXPECT_EQ(human->deck.back()->cardID, third);
}

TEST_F(RewardScreen, APickForOvertimeIsNotKept) {
  startMatch();
  open(RewardPeriod::tiedRegulation);
  EXPECT_TRUE(shows("Cards added in overtime cannot be kept."));
  take(0);
  EXPECT_TRUE(isOnTop(ScreenId::match));
  // Nothing is noted for later, so the end of the match has no such card to offer.
  EXPECT_THAT(currentGame().player->rewards, IsEmpty());
}

TEST_F(RewardScreen, TheKeysPassOverALockedBonusCard) {
  startMatch();
  // Set before the screen opens. It locks the bonus card and is shown as "#11", leaving two cards
  // to choose from.
  team().canHaveBonus.back() = 11;
  open(RewardPeriod::halftime);
  EXPECT_TRUE(shows("LOCKED") && shows("#11"));
  ASSERT_THAT(offered(), SizeIs(2));

  press("ARROW UP");
  EXPECT_EQ(inputFocus(), offered().back()->okvirID);
  // The locked card lies to the right of the last one, and the focus goes past it to the icon of
  // the opponent's deck.
  press("ARROW RIGHT");
  press("RETURN");
  EXPECT_TRUE(isOnTop(ScreenId::deck));
  EXPECT_TRUE(findText(currentGame().enemy->name, screenRoot(ScreenId::deck)));

  press("ESC");
  // Looking at the deck is no answer: the focus returns to the icon and the offer stays open.
  EXPECT_EQ(inputFocus(), rewardView().iconOpponentDeck.gfx);
  EXPECT_FALSE(rewardView().isAnswered);
}

TEST_F(RewardScreen, AnEventChangesTheDeckOnlyWhenACardIsTaken) {
  startMatch();
  const TeamPtr human = currentGame().player->originalTeam;
  const Pile deckBefore = human->deck;
  // Something must follow each event, since there is no season screen to return to.
  rewardView().scheduleNextReward = {{RewardPeriod::gameOver, *human},
                                     {RewardPeriod::gameOver, *human}};
  openEvent("destroy");
  click("Skip");
  EXPECT_EQ(idsOf(human->deck), idsOf(deckBefore));

  openEvent("destroy");
  // Empties the record, so the tearing sound below must come from the pick.
  takeSounds();
  const std::string torn = take(2);
  EXPECT_THAT(takeSounds(), testing::Contains("FABRIC_Tear_02_Fast_mono.wav"));
  EXPECT_THAT(human->deck, SizeIs(deckBefore.size() - 1));
  // Only one copy goes. A team with three of that card, for example, keeps two.
  EXPECT_EQ(human->deck.countCopies(torn), deckBefore.countCopies(torn) - 1);
}

}  // namespace
}  // namespace marrowick
