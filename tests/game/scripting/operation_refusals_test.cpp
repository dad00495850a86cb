// Operations that only a script can call with a wrong count, index or missing entry: each refuses,
// names itself and what was wrong, and the game plays on.

#include "game/mods/mod_fixture.h"

namespace marrowick {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// Where a call is made. The menu is what a restart leads to, while a match adds the hands and
// sides that calls such as bumpPlayedCard(Game.player.hand[1]) name in their arguments.
enum class Place { menu, match };

struct Refusal {
  Place place;
  const char* call;
  // A fragment of the message, not the whole of it. It may stop before a number that depends on
  // the season, as "expected an integer from 1 to" does.
  const char* complaint;
};

class OperationRefusals : public ModFixture {
 protected:
  // Restarts for each case because some calls wreck what they test: they empty the list of teams
  // or the main menu's items, and the next case needs those whole.
  void reach(Place place) {
    restart();
    settle();
    if (place == Place::match) startMatchWith({"dunk"});
  }

  // Tells only the menu and the match apart and answers room for everything else. That is enough
  // here, as each case starts on one of the two: a refused call that had already opened another
  // screen turns menu into room, and the comparison fails.
  static ScreenId topScreen() {
    for (const ScreenId screen : {ScreenId::menu, ScreenId::match}) {
      if (isOnTop(screen)) return screen;
    }
    return ScreenId::room;
  }
};

TEST_F(OperationRefusals, NameTheOperationAndWhatWasWrong) {
  // A call that needs damaged data makes it in the same script. The first row removes teams until
  // one is left, so seedTeams finds 1 where the playoffs take 4. Other rows sit just past a limit,
  // such as event 10 where the events run from 11, or card 9 of an offer that holds 2.
  const Refusal refusals[] = {
      {Place::menu, "while #Season.teams > 1 do table.remove(Season.teams) end seedTeams()",
       "seedTeams: the playoffs take 4 teams, and the standings hold 1"},
      {Place::match, "addPlayerStats(99, 80, 1)",
       "addPlayerStats: there is no team 99, for the season has 10"},
      {Place::match, "addPlayerStats(1, 80, 11)",
       "addPlayerStats: there is no team 11, for the season has 10"},
      {Place::match,
       "local match = Season.fixtures[1].games[1] match.away = 12 updateTeamStats(match, 90, 80)",
       "away: expected an integer from 1 to 10, got 12"},
      {Place::menu, "testEvent(10)",
       "testEvent: 10 is no kind of offer, and the events run from 11"},
      {Place::menu, "testEvent(99)", "testEvent: 99 is no kind of offer"},
      {Place::menu, "while #Season.teams > 1 do table.remove(Season.teams) end testVictoryScreen()",
       "testVictoryScreen: a test game needs two teams, and the season has 1"},
      {Place::menu, "createRewardOffer(Season.teams[1], 2)",
       "createRewardOffer: New York is not playing in the match"},
      {Place::match, "takeReward(createRewardOffer(Game.player.originalTeam, 1), 9)",
       "takeReward: there is no card 9, for the offer holds 2"},
      {Place::menu, "local e = RewardEvents[7] e.prepare(e, Season.teams[1]) e.activate(e, 4)",
       "activate: there is no option 4, for the home event offers 3"},
      {Place::menu, "RewardEvents[4].activate(RewardEvents[4], 1)",
       "activate: there is no option 1, for the unstoppable event offers 0"},
      {Place::menu, "RewardEvents[6].activate(RewardEvents[6], 3)",
       "activate: there is no option 3, for the trickOrTreat event offers 0"},
      {Place::menu, "createBracketBranch(0, 0, 0, false, false, 5)",
       "createBracketBranch: there is no round 5, for the bracket has 4"},
      {Place::menu, "createTeamsPlayoff(0, 6, 2, 0, 1, 1, 1, 1)",
       "createTeamsPlayoff: there is no round 6, for the bracket has 4"},
      {Place::menu,
       "Season.competition.results = {{{team = 1, points = 0}, {team = 2, points = 0}}} "
       "createTeamsPlayoff(0, 1, 2, 0, 1, 1, 3, 1)",
       "createTeamsPlayoff: there is no entry 3, for a series has 2"},
      {Place::menu, "createTeamBoxPlayoff(0, 0, 0, {team = 99, points = 0}, false)",
       "createTeamBoxPlayoff: argument 4: team: expected an integer from 1 to"},
      {Place::match, "showEndOfQuarter()", "showEndOfQuarter: no period has ended"},
      {Place::menu, "createAchievementAnimation('nope')",
       "createAchievementAnimation: there is no achievement nope"},
      {Place::menu, "storageSettings(nil)", "storageSettings: it is given no function"},
      {Place::match, "forEachPileIcon(Game)", "forEachPileIcon: it is given no function"},
      // Named at the border, whatever lies beneath.
      {Place::menu, "arrayHasValue(nil)", "arrayHasValue: expected a table, got nil"},
      {Place::menu, "forEachChild(1)", "forEachChild: it is given no function"},
      {Place::menu, "findMenuItem(Engine.screens.menu.menuItems)",
       "findMenuItem: it is given no function"},
      {Place::menu, "iterateAncestors(Cards.dunk)", "iterateAncestors: it is given no function"},
      {Place::match, "bumpPlayedCard(Game.player.hand[1])",
       "bumpPlayedCard: it is given no function"},
      {Place::match, "permanentCardUpgrade(Game.player.hand[1], Game.player)",
       "permanentCardUpgrade: it is given no function"},
      {Place::match, "createRewardOffer(Game.player.originalTeam, 25)",
       "createRewardOffer: 25 is no kind of offer, and the events run from 11 to 24"},
      {Place::menu, "trailer()", "trailer: it stages a match whose bottom side holds 3 cards"},
      {Place::menu,
       "onActivateAllMods(Engine.screens.menu.menuItems.items[1].button1, 0, 0, false)",
       "onActivateAllMods: the item \"Play\" is not the one that activates the mods"},
      {Place::menu,
       "local tree = Engine.screens.menu.menuItems "
       "while #tree.items > 0 do table.remove(tree.items) end recreateSaveSlotsMenu()",
       "recreateSaveSlotsMenu: the main menu has no items"},
      // Counts that would keep the game busy for hours, or ask for all the memory there is.
      {Place::menu, "testDrops(2147483647)",
       "testDrops: it simulates 0 to 1000 seasons, not 2147483647"},
      {Place::menu, "createNumericRange(-2147483648, 1, 1, 'a', 'b')",
       "createNumericRange: a range holds at most 10000 numbers, and -2147483648 to 1 by 1 holds"},
      {Place::menu, "repeatTransition(Engine.screens.menu.logo, 2147483647, function() end)",
       "repeatTransition: a transition repeats for ever with a count of 0, or 1 to 10000 times"},
      {Place::menu, "rnTransitionRepeat(-1)", "rnTransitionRepeat: a transition repeats for ever"},
      {Place::menu, "createNfixtures(2147483647, false)",
       "createNfixtures: a schedule for 2147483647 teams is refused, for the season has"},
  };
  for (const auto& [place, call, complaint] : refusals) {
    reach(place);
    // Taken once the place is reached, so that it is the screen the call itself starts from.
    const ScreenId before = topScreen();
    expectRefusal(call, complaint);
    // Lets whatever the call may have set going run its course before the screen is compared, so
    // that a change of screen that comes late is caught as well.
    settle();
    EXPECT_EQ(topScreen(), before) << call;
    // Whatever was logged has to be the expected complaint. A second, different error would mean
    // that the call went on after its refusal, or that the game stumbled over what it left behind.
    // An empty list passes, as expectRefusal has already checked the message.
    for (const std::string& error : takeErrors()) {
      EXPECT_THAT(error, HasSubstr(complaint)) << call;
    }
  }
}

TEST_F(OperationRefusals, ACardNeverDescendsFromItselfAndARemovedHintLeavesTheGameAnswering) {
  reach(Place::menu);
  // Deals its own hand instead of using reach(Place::match), which deals only a dunk, because a
  // loop through two cards needs a second one.
  startMatchWith({"dunk", "pass"});
  // A card cannot be made to descend from itself, near or far, and keeps the source it had.
  console("EXEC:local card = Game.player.hand[1] card.source = card");
  // The first assignment is allowed and makes the pass the dunk's source. The second would close
  // the loop dunk, pass, dunk and is refused, so this line adds one error and not two.
  console("EXEC:local a, b = Game.player.hand[1], Game.player.hand[2] a.source = b b.source = a");
  EXPECT_THAT(takeErrors(), ElementsAre(HasSubstr("source: a card cannot descend from itself"),
                                        HasSubstr("source: a card cannot descend from itself")));
  // Walks from the dunk up through its sources and collects their names. The reply is the dunk,
  // the pass it was given as source, and then the source that this pass had from the start, also a
  // pass. Had either loop been stored, the walk would have no end to reach.
  EXPECT_EQ(console("EXEC:local seen = {} iterateAncestors(Game.player.hand[1], function(card) "
                    "seen[#seen + 1] = card.cardID end) print(table.concat(seen, ' '))"),
            "dunk pass pass");

  console("EXEC:Hints.shotclock = nil Hints.noise = nil Hints.stamina = nil");
  // Calls the hover handlers directly, with no pointer moved, once the hints are gone. Settling
  // after each gives anything that appears with a delay time to fail before the errors are read.
  for (const char* hover : {"onMouseInShotclock()", "onMouseInCrowdInfo()"}) {
    console(std::string("EXEC:") + hover);
    settle();
  }
  EXPECT_TRUE(takeErrors().empty());

  // A repetition that the player has to wait out is finished at once, as many rounds as it has.
  console(
      "EXEC:repeatTransition(Game.endTurnButton.id, 10000, function() rkRotateBy(1, 1) end) "
      "rkAllTransitionsInstant()");
  // 10000 is the highest count that repeatTransition accepts, so this is the longest finite
  // repetition that can be finished in one go.
  EXPECT_TRUE(takeErrors().empty());
}

TEST_F(OperationRefusals, ALevelScreenWithoutLevelsStillLeadsBack) {
  reach(Place::menu);
  // Replaces the operation that lists the levels before the screen is built, so that the screen
  // meets an empty list. A script may replace any operation, so a mod can bring this about.
  console("EXEC:createLevels = function() return {} end createLevelScreen()");
  // Only the absence of errors is checked, not what the empty screen shows.
  EXPECT_TRUE(takeErrors().empty());
}

}  // namespace
}  // namespace marrowick
