/*
 * Follows the clock, the turns and the breaks from a single border between periods up to whole
 * matches. endTurn() and a play that uses up the shot clock run the computer's turn before they
 * return, so the view's log already holds both changes of turn. A break halts this flow until
 * resumeAfterBreak() is called. Tests that need a second human set `opponent` before they arrange
 * a position or start a match.
 */
#include "rules/play/turns.h"

#include "core/text.h"
#include "rules/match/preparation.h"
#include "rules/play/gains.h"
#include "rules/play/timekeeping.h"
#include "rules_fixture.h"

namespace marrowick {
namespace {

constexpr int quarter = 720;
constexpr int regulation = 4 * quarter;

class TurnsTest : public RulesFixture {
 protected:
  /// The turns and breaks since the last call.
  std::string outline() {
    // Drops the other events for good and empties the log, so a test that needs one of them has to
    // look before it calls this.
    std::erase_if(view->events, [](const std::string& event) {
      return !event.starts_with("turn") && event != "break" && event != "game over";
    });
    return join(std::exchange(view->events, {}), ", ");
  }

  /// Answers everything that was shown.
  std::vector<std::string> autoPlayWholeMatch(int seed) {
    constexpr std::string_view deck = "two two two three three block pass filler timeout search";
    // Seeded before the teams are made and the match starts, so that whatever they draw repeats
    // with the seed.
    rkSetRandomSeed(seed);
    startMatch(*makeTeam("Home", TeamControl::human, deck), *makeTeam("Away", opponent, deck));
    while (!view->gameIsOver) {
      // The count tells whether autoPlay() ran into a break. If it did, the match stands still
      // until it is resumed; after the final period there is nothing to resume.
      const int breaks = view->periodsEnded;
      autoPlay(game().sideToPlay());
      if (view->periodsEnded > breaks && !view->gameIsOver) resumeAfterBreak(game());
    }
    return view->events;
  }
};

TEST_F(TurnsTest, ABorderEndsOnePeriodAndStartsTheNext) {
  const auto read = [](int seconds, Border border) {
    const PeriodTime time = getSecondsAndPeriod({48, seconds}, border);
    return stringReplaceAll(time.timeText, "‡", "") + " " + time.periodText + " #" +
           std::to_string(time.period);
  };
  // Seconds played, then the reading as an end and as a start. They differ on a border alone: 720
  // is 00:00 of the 1st or 12:00 of the 2nd, while 735 is 11:45 of the 2nd both ways. Overtimes
  // last 300 seconds and share the number 5, so 2880 + 315 leaves 4:45 of the second.
  const std::tuple<int, std::string, std::string> cases[] = {
      {0, "12:00 1st #1", "12:00 1st #1"},
      {quarter, "00:00 1st #1", "12:00 2nd #2"},
      {quarter + 15, "11:45 2nd #2", "11:45 2nd #2"},
      {3 * quarter, "00:00 3rd #3", "12:00 4th #4"},
      {regulation, "00:00 Final #6", "05:00 OT #5"},
      {regulation + 300, "00:00 OT #5", "05:00 OT 2 #5"},
      {regulation + 315, "04:45 OT 2 #5", "04:45 OT 2 #5"},
  };
  for (const auto& [seconds, asEnd, asStart] : cases) {
    EXPECT_EQ(read(seconds, Border::endsPeriod), asEnd);
    EXPECT_EQ(read(seconds, Border::startsPeriod), asStart);
  }
}

TEST_F(TurnsTest, APlayStopsOnTheBorderAndOnlyALeadEndsTheGame) {
  const std::tuple<int, std::string, PeriodEnd> cases[] = {
      {2 * quarter, "two", PeriodEnd::halftime},
      {regulation, "filler", PeriodEnd::tiedRegulation},
      {regulation + 300, "filler", PeriodEnd::tiedOvertime},
      {regulation, "two", PeriodEnd::gameOver},
      {regulation + 600, "two", PeriodEnd::gameOver},
  };
  int turnEnds = 0;
  cardEntry("pass").hooks.onTurnEnd = [&](Alerting&, Participant&) { ++turnEnds; };
  for (const auto& [border, card, end] : cases) {
    arrange({.hand = card, .stack = "block"}, {.hand = "pass"});
    // A move takes 15 seconds and would overrun the border by 8, so the clock has to be cut short
    // there. "two" gives a lead and "filler" keeps the score level; a lead at halftime still
    // brings just a break.
    secondsPassed() = border - 7;
    play(card);
    EXPECT_EQ(secondsPassed(), border);
    EXPECT_EQ(getPeriodIndex(), end);
    EXPECT_EQ(outline(), end == PeriodEnd::gameOver ? "game over" : "break");
    // The exchange also sets the counter back to 0 for the next case. A break ends the turn once,
    // the end of the game not at all.
    EXPECT_EQ(std::exchange(turnEnds, 0), end == PeriodEnd::gameOver ? 0 : 1);
  }
}

TEST_F(TurnsTest, TheShotClockHandsTheTurnToTheComputerAndStartsAfresh) {
  setup.shotClock = 2;
  arrange({.hand = "filler filler filler"}, {.hand = "three"});
  play("filler");
  EXPECT_EQ(outline(), "");
  play("filler");
  // Counted before outline() throws the "lock" events away. The one from the first play is already
  // gone, so the single one left covers the second play and the computer's whole turn.
  EXPECT_EQ(std::ranges::count(view->events, "lock"), 1);
  EXPECT_EQ(outline(), "turn Away, turn Home");
  EXPECT_EQ(enemy().score, 3);
  EXPECT_EQ(game().shotClockRemaining, 2);
  EXPECT_FALSE(game().isAutoPlayActive);
}

TEST_F(TurnsTest, APeriodThatTheComputerEndsWaitsForTheBreak) {
  arrange({}, {.hand = "two two"});
  // Leaves time for one move. The computer scores with its first "two" and reaches the break with
  // the second still in hand, so the score is 2 and not 4.
  secondsPassed() = quarter - 15;
  endTurn();
  EXPECT_EQ(outline(), "turn Away, break");
  EXPECT_EQ(enemy().score, 2);
  resumeAfterBreak(game());
  EXPECT_EQ(outline(), "turn Home");
}

TEST_F(TurnsTest, OfTwoHumansTheVisitorStartsTheMiddleQuarters) {
  opponent = TeamControl::human;
  for (const auto& [seconds, turns] : {std::pair{0, "turn Home, turn Away, turn Home"},
                                       {quarter, "turn Away, turn Home, turn Away"},
                                       {2 * quarter, "turn Away, turn Home, turn Away"},
                                       {3 * quarter, "turn Home, turn Away, turn Home"},
                                       {regulation, "turn Home, turn Away, turn Home"}}) {
    arrange({});
    secondsPassed() = seconds;
    resumeAfterBreak(game());
    // Zero marks the round: it survives the first change of turn, and the second one, which
    // completes the round, fills it up to 3 again.
    player().energyCurrent = 0;
    endTurn();
    EXPECT_EQ(player().energyCurrent, 0) << "the round goes on";
    endTurn();
    EXPECT_EQ(player().energyCurrent, 3) << "a new round";
    EXPECT_EQ(outline(), turns);
  }
}

TEST_F(TurnsTest, WholeMatchesPlayThemselvesAndRepeatForASeed) {
  for (const TeamControl control : {TeamControl::computer, TeamControl::human}) {
    opponent = control;
    const std::vector<std::string> shown = autoPlayWholeMatch(7);
    EXPECT_GE(view->periodsEnded, 4);
    EXPECT_NE(player().score, enemy().score);
    // Each "clock" event stands for a full move. This adds up because periods of 720 and 300
    // seconds are whole multiples of 15, so no move is cut at a border. It is read before the
    // replays below, which start new matches in the same fixture.
    EXPECT_EQ(std::ranges::count(shown, "clock") * setup.secondsPerMove, secondsPassed());
    EXPECT_TRUE(autoPlayWholeMatch(7) == shown);
    EXPECT_FALSE(autoPlayWholeMatch(8) == shown);
  }
}

TEST_F(TurnsTest, TheComputerTakesTheTopAndGrowsWithTheFixtures) {
  const std::tuple<MatchSetup, int, int> cases[] = {
      {{.competitionIndex = 1, .currentFixture = 1}, 5, 4},
      {{.competitionIndex = 1, .currentFixture = 2}, 5, 5},
      {{.competitionIndex = 3, .currentFixture = 3, .draw = 7, .stamina = 7}, 7, 5},
      {{.competitionIndex = 3, .currentFixture = 4, .draw = 7, .stamina = 7}, 7, 7},
      {{.competitionIndex = 4, .currentFixture = 1, .draw = 7, .stamina = 20}, 5, 5},
      {{.competitionIndex = 4, .currentFixture = 5, .draw = 7, .stamina = 20}, 6, 8},
      {{.competitionIndex = 4, .currentFixture = 30, .draw = 7, .stamina = 20}, 7, 20},
  };
  for (const auto& [campaign, draw, stamina] : cases) {
    setup = campaign;
    // The computer is at home here, yet player() is still the human's side and enemy() the
    // computer's. In the last case the computer has grown to the full draw of 7 and stamina of 20
    // that the setup names.
    startMatch(*makeTeam("Home", TeamControl::computer), *makeTeam("Away", TeamControl::human));
    EXPECT_EQ(enemy().drawCountNext, draw);
    EXPECT_EQ(enemy().energyCurrent, stamina);
  }
  EXPECT_EQ(player().name, "Away");
  EXPECT_FALSE(game().isHomeGame);
  EXPECT_EQ(enemy().handSizeCurrent, 15);
}

TEST_F(TurnsTest, WhatAnEventGrantsATeamLastsOneMatch) {
  const TeamPtr team = makeTeam("Home", TeamControl::human, "two three");
  team->shotsCostZero = 1;
  team->deck[1]->setParam(Param::unstoppable(temporaryFlag));
  // The same team enters both matches, so the first has to use up what was granted. One free shot
  // makes "two" cost 0 and leaves "three" at 3; in the second match "two" costs 2 again and the
  // temporary parameter is gone.
  for (const bool isGranted : {true, false}) {
    startMatch(*team, *makeTeam("Away", opponent));
    EXPECT_EQ(cardIn(player().hand, "two").costToPlay, isGranted ? 0 : 2);
    EXPECT_EQ(cardIn(player().hand, "three").costToPlay, 3);
    EXPECT_EQ(cardIn(player().hand, "three").param(Param::UNSTOPPABLE), isGranted ? 2 : 0);
  }
}

TEST_F(TurnsTest, StaminaThatARoundsStartGivesIsToldApart) {
  const auto gain = [](Alerting& alerting) {
    addEnergy(alerting.game, {alerting.actor, alerting.card}, alerting.actor, 1);
  };
  define("energy",
         {.hooks = {.onTurnStart =
                        [gain](Alerting& alerting, Participant& whoseTurn) {
                          if (&whoseTurn == &alerting.actor) gain(alerting);
                        },
                    .onCardPlay = [gain](Alerting& alerting, const Targets&) { gain(alerting); }}});
  // One copy is played and one lies stacked, so each way of gaining is heard once. The stacked one
  // checks whose turn starts, or it would also gain on the computer's.
  arrange({.hand = "energy", .stack = "energy", .drawPile = "filler filler filler filler filler"});
  play("energy");
  endTurn();
  std::erase_if(view->events,
                [](const std::string& event) { return !event.starts_with("gained"); });
  EXPECT_THAT(view->events, testing::ElementsAre("gained energy", "gained at round start energy"));
}

TEST_F(TurnsTest, AMatchPreparedBesideTheCurrentOneDealsItsOwnSides) {
  // The prepared match has to deal these three fillers. The home deck holds nothing but shots, so
  // a hand dealt from it, or from the current match, could not be mistaken for them.
  catalogue->trailerCards = makeTeam("Trailer", TeamControl::human, "filler filler filler")->deck;
  const TeamPtr home = makeTeam("Home", TeamControl::human, "two two two two two three");
  startMatch(*home, *makeTeam("Away", opponent, "two"));
  const GamePtr beside = createNewGame(setup);
  prepareBattle(*beside, *home, *makeTeam("Away", opponent, "two"));
  EXPECT_EQ(ids(beside->player->hand) + " / " + ids(beside->player->drawPile),
            "filler filler filler / ");
}

}  // namespace
}  // namespace marrowick
