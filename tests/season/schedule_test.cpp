/*
 * Checks the way of a campaign from its setup through league and playoffs to its end. Most tests
 * start a campaign, let decideFixture enter results for the current fixture and advance, and then
 * compare pairings, titles, hosts or shot clocks with short expected texts or lists. The suite
 * names are aliases of SeasonFixture, so they share its world and differ only in the heading they
 * give the tests. The simulation tests skip the schedule and call the functions for scores and
 * player statistics directly.
 */
#include <set>

#include <fmt/core.h>

#include "core/lists.h"
#include "season/progress/saves.h"
#include "season/schedule/league.h"
#include "season/schedule/playoffs.h"
#include "season/schedule/results.h"
#include "season/schedule/shot_clock.h"
#include "season/schedule/simulation.h"
#include "season/season_fixture.h"
#include "season/setup/campaign_start.h"
#include "season/setup/competition_facts.h"
#include "season/teams/standings.h"

namespace marrowick {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Kind = CompetitionKind;

using SettingUp = SeasonFixture;

TEST_F(SettingUp, ACustomCompetitionIsMadePlayable) {
  struct Case {
    LeagueStage league;
    Rounds chosen, played;
    Kind kind;
    int min, max;
  };
  using enum LeagueStage;
  // The four numbers are the wins needed per round, with the finals last. A round after the first
  // chosen one cannot be left out: {2, 0, 0, 0} becomes {2, 1, 1, 1}, which takes at least 16
  // teams. Without a league the bracket fixes the number of teams, so minimum and maximum agree.
  for (const Case& test : {Case{none, {0, 0, 3, 0}, {0, 0, 3, 1}, Kind::playoffs, 4, 4},
                           Case{none, {}, {0, 0, 0, 1}, Kind::tournament, 2, 2},
                           Case{once, {2, 0, 0, 0}, {2, 1, 1, 1}, Kind::season, 16, 40},
                           Case{twice, {}, {0, 0, 0, 1}, Kind::fullSeason, 3, 40}}) {
    const auto [competition, limits] = createCustomCompetition(test.league, test.chosen);
    EXPECT_EQ(
        std::tie(competition.season, competition.rounds, competition.index, limits.min, limits.max),
        std::tie(test.league, test.played, test.kind, test.min, test.max));
  }
}

TEST_F(SettingUp, ACardListsTheFactsThatApply) {
  const auto factsOf = [](const Competition& competition) {
    std::string facts;
    for (const CompetitionCardRow& row : createSeasonSettings()) {
      // A row without a key stands for the elimination header. Rows that yield no value are left
      // out of the text, so the expected strings also show which facts do not apply.
      const auto value =
          row.key ? getCardRowValue(row, competition) : getEliminationHeader(competition);
      if (value) facts += *value + "|";
    }
    return facts;
  };
  EXPECT_EQ(factsOf(createCompetitions("NA")[1]),
            "16|12 minutes|Elimination|Best of 5|Best of 7|Best of 7|Best of 7|");
  EXPECT_EQ(factsOf(createCompetitions("AS")[3]),
            "20-24|10 minutes|Play each team twice|TOP 8 TEAMS|Best of 3|Best of 3|One game|");
  // Without teams there is nothing to take the size of the competition from, so the card says
  // "Custom", while the lower limit still holds.
  allTeams().clear();
  const Competition unsized = createCompetitions("EU")[2];
  EXPECT_EQ(factsOf(unsized),
            "Custom|10 minutes|Play each team once|TOP 4 TEAMS|One game|One game|");
  EXPECT_EQ(getTeamLimits(unsized).min, 6);
}

TEST_F(SettingUp, AchievementsOpenCompetitionsAndLevels) {
  // One mark for each competition and then one for each level, with '-' for locked: "C---L-----"
  // is four competitions followed by six levels, with the first of each open.
  const auto open = [] {
    std::string marks;
    for (const Competition& competition : createCompetitions("EU"))
      marks += competition.locked ? '-' : 'C';
    for (const Level& level : createLevels()) marks += isLevelLocked(level) ? '-' : 'L';
    return marks;
  };
  startStandardCampaign("EU", Kind::tournament);
  EXPECT_EQ(open(), "C---L-----");
  for (const char* key : {"win", "win1-3", "win2-1"}) achieve(key);
  EXPECT_EQ(open(), "CCC-L--L--");
  EXPECT_EQ(findHighestCompetitionAchievement(Kind::tournament), 3);
}

TEST_F(SettingUp, TheSelectionIsRememberedAsComputerTeams) {
  startCustomCampaign(LeagueStage::none, {0, 0, 1, 1});
  // The second start replaces the selection of the first, so two teams are remembered and not
  // four.
  startCustomCampaign(LeagueStage::none, {});
  // A new Storage over the same files makes the selection come from what was written, not from
  // what the old one still holds in memory.
  const Installed<Storage> nextRun(*world.files);
  EXPECT_EQ(
      loadPreviouslySelectedTeams("AL1"),
      (TeamSelection{{"New York", TeamControl::computer}, {"Los Angeles", TeamControl::computer}}));
  EXPECT_THAT(loadPreviouslySelectedTeams("AL2"), IsEmpty());
}

using League = SeasonFixture;

TEST_F(League, EveryTeamHostsEveryOtherOnce) {
  // Three is the odd case, in which one team has to rest in each fixture.
  for (const int teams : {3, 4, 6, 18}) {
    startCustomCampaign(LeagueStage::twice, {}, {.teams = teams});
    EXPECT_EQ(length(season().fixtures), getNumberOfSeasonFixtures());
    EXPECT_TRUE(hasMatchWithHumanAtHome(season().fixtures.front()));
    EXPECT_EQ(season().fixtures[1].title,
              fmt::format("Season matchup 2 / {}", season().fixtures.size()));
    std::set<std::pair<int, int>> pairings;
    for (const Fixture& fixture : season().fixtures) {
      std::set<int> playing;
      for (const MatchupPtr& game : fixture.games) {
        pairings.emplace(game->home, game->away);
        playing.insert({game->home.ordinal(), game->away.ordinal()});
      }
      // Integer division gives 2 for three teams and 18 for eighteen. A team entered twice in one
      // fixture would make the set smaller.
      EXPECT_EQ(length(playing), teams / 2 * 2);
    }
    // Pairs are ordered, home before away, so four teams give 4 * 3 = 12. A repeated pairing would
    // be swallowed by the set and leave the count short.
    EXPECT_EQ(length(pairings), teams * (teams - 1));
  }
}

TEST_F(League, RotatesTheTeamsAndListsHumanGamesFirst) {
  startCustomCampaign(LeagueStage::once, {}, {.teams = 8, .humans = {0, 1}});
  // The campaign start has already filled the schedule; the fixtures checked below must be the
  // first ones in the list.
  season().fixtures.clear();
  createNfixtures(8, false);
  // Humans 0 and 1 are printed as 1 and 2. Their games lead the list whether they play at home, as
  // in 2-6, or away, as in 5-1.
  EXPECT_EQ(pairingsOf(season().fixtures[0]), "2-6 5-1 4-8 3-7");
  EXPECT_EQ(pairingsOf(season().fixtures[1]), "2-8 1-6 5-7 3-4");
  EXPECT_EQ(pairingsOf(season().fixtures[2]), "2-3 7-1 6-8 5-4");
}

TEST_F(League, WaitsForEveryHumanGame) {
  startCustomCampaign(LeagueStage::once, {}, {.teams = 6, .humans = {0, 1, 2}});
  // The copy holds pointers to the same games, so isComplete sees the results entered later, even
  // after the campaign has moved on.
  const Fixture first = season().fixtures.front();
  while (const MatchupPtr game = findNextHumanGame()) {
    // Once the fixture is over, findNextHumanGame would go on with games of the next one.
    if (season().currentFixture > 0) break;
    const CampaignProgress progress = advanceCampaign(updateTeamStats(*game, 2, 0));
    // The progress names the fixture just played, so it stays 0 even for the result that moves the
    // campaign on to fixture 1.
    EXPECT_EQ(progress.fixture, 0);
    EXPECT_EQ(season().currentFixture == 1, first.isComplete());
  }
  EXPECT_EQ(season().currentFixture, 1);
}

TEST_F(League, SeedsThePlayoffsAndEndsAHumanWhoMissesThem) {
  // Lower indexes win, so team 8 ends ninth of ten, one place short of the eight that the
  // quarter-finals take.
  startCustomCampaign(LeagueStage::once, {0, 1, 1, 1}, {.teams = 10, .humans = {8}});
  // There must be a saved slot for the defeat to remove.
  saveGame();
  CampaignProgress progress;
  // Ten teams that meet once need nine fixtures. The check at the top of the loop makes sure that
  // the campaign does not end before the last of them.
  for (int day = 0; day < 9; ++day) {
    ASSERT_EQ(progress.ending, Ending::none);
    progress = decideFixture([](const Matchup& game) { return game.home < game.away; });
  }
  // The series are put into a makeshift fixture only so that pairingsOf can print them. Seeds 1
  // and 2 stand in different halves of the list.
  Fixture bracket;
  for (const SeriesPtr& series : season().competition.results) {
    bracket.games.push_back(createMatchup(series->front().team, series->back().team));
  }
  EXPECT_EQ(pairingsOf(bracket), "1-8 4-5 2-7 3-6");
  EXPECT_EQ(progress.ending, Ending::defeat);
  // A defeat clears the slot, but the run can still be loaded from the file of the last run.
  EXPECT_FALSE(readSlotHeader(engine().saveSlot));
  EXPECT_TRUE(loadGame(lastRunFileName));
}

using Playoffs = SeasonFixture;

TEST_F(Playoffs, ASeriesChangesHostsByItsLength) {
  for (const auto& [wins, expected] :
       {std::pair{1, "F"}, {2, "FSF"}, {3, "FFSSF"}, {4, "FFSSFSF"}}) {
    startCustomCampaign(LeagueStage::none, {0, 0, 0, wins});
    const Series& series = *season().competition.results.at(0);
    std::string hosts;
    const auto takeTurnsToWin = [&](const Matchup& game) {
      // The letter is added before the winner is chosen, so the size counts the current game:
      // series[1] wins game 1, series[0] wins game 2, and so on. Taking turns stretches the series
      // to its full length, seven games for four wins, which shows each change of host.
      hosts += game.home == series[0].team ? 'F' : 'S';
      return game.home == series[hosts.size() % 2].team;
    };
    while (decideFixture(takeTurnsToWin).ending == Ending::none) continue;
    EXPECT_EQ(hosts, expected);
    EXPECT_EQ(season().fixtures.back().title,
              wins == 1 ? "Finals" : fmt::format("Finals - Game {}", hosts.size()));
  }
}

TEST_F(Playoffs, ATournamentsHumanIsAtHomeTwiceAndThenAway) {
  startStandardCampaign("EU", Kind::tournament, {.humans = {11}});
  std::string venues;
  do {
    // The venue has to be read before decideFixture settles the game and moves on.
    venues += findNextHumanGame()->home == 11 ? 'H' : 'A';
  } while (decideFixture(humanWins).ending == Ending::none);
  EXPECT_EQ(venues, "HHAA");
}

TEST_F(Playoffs, ARoundLastsUntilItsLongestSeriesIsDecided) {
  startCustomCampaign(LeagueStage::none, {0, 0, 2, 1});
  // The computers' series goes the distance, since each wins at home.
  decideFixture(humanWins);
  // Between two computers humanWins lets the home team win. After two games the human is through
  // at 2-0 and the computers stand at 1-1, so the human is still active but has to wait for game
  // 3.
  EXPECT_THAT(decideFixture(humanWins).activeHumans, ElementsAre(0));
  EXPECT_EQ(season().fixtures.back().title, "Semi-finals - Game 3");
  EXPECT_FALSE(findNextHumanGame());
  // No human plays in game 3, so the test enters no score for it. Advancing alone has to settle
  // that game and bring up the finals.
  advanceCampaign(true);
  EXPECT_EQ(season().fixtures.back().title, "Finals");
  EXPECT_EQ(decideFixture(humanLoses).ending, Ending::defeat);
  EXPECT_EQ(wonAchievements(), "");
}

using ShotClock = SeasonFixture;

TEST_F(ShotClock, FallsToTheLevelsOwnByTheFinals) {
  const auto playThrough = [](Kind kind, int level) {
    startStandardCampaign("LA", kind, {.level = level});
    std::vector<int> values;
    do {
      // The clock is read before the fixture is decided, as it applies to the game about to be
      // played.
      values.push_back(season().level.shotClock);
    } while (decideFixture(humanWins).ending == Ending::none);
    // std::unique drops only equal neighbours. A clock that rose again would show up as an extra
    // value, so the lists also prove that it only falls.
    values.erase(std::unique(values.begin(), values.end()), values.end());
    return values;
  };
  EXPECT_THAT(playThrough(Kind::tournament, 3), ElementsAre(0));
  EXPECT_THAT(playThrough(Kind::playoffs, 4), ElementsAre(12, 11, 10, 9));
  EXPECT_THAT(playThrough(Kind::season, 4), ElementsAre(18, 17, 16, 15, 14, 13, 12, 11, 10, 9, 8));
  EXPECT_THAT(playThrough(Kind::fullSeason, 6), ElementsAre(11, 10, 9, 8, 7, 6, 5, 4));

  startStandardCampaign("NA", Kind::fullSeason);
  shotclockTest();
  EXPECT_TRUE(wasLogged("Setting shotclock 16 nextFixture= 5 of 34"));
  EXPECT_TRUE(wasLogged("Setting shotclock 15 nextFixture= 6 of 34"));
  EXPECT_EQ(season().level.shotClock, 9);
}

using Simulation = SeasonFixture;

TEST_F(Simulation, TheWeakerTeamWinsRarelyAndNarrowly) {
  startStandardCampaign("NA", Kind::fullSeason, {.humans = {0, 1, 17}});
  constexpr int games = 600;
  // Over 600 games team 1 should upset team 0 about 150 times and team 17 about 30 times, each
  // give or take 25.
  for (const auto& [weaker, expectedUpsets] : {std::pair{1, games / 4}, {17, games / 20}}) {
    int upsets = 0;
    for (int count = 0; count < games; ++count) {
      // Each team hosts half of the games, so playing at home cannot tilt the count.
      const bool weakerAtHome = count % 2 == 0;
      const MatchupPtr game = weakerAtHome ? createMatchup(weaker, 0) : createMatchup(0, weaker);
      simulateGame(*game);
      const auto [low, high] = std::minmax(game->ptsH, game->ptsA);
      ASSERT_TRUE(low >= 85 && low <= 108 && high > low && high <= 142) << low << " " << high;
      // Passes over games that the stronger team won. What remains are upsets, which must be
      // narrow.
      if ((game->ptsH > game->ptsA) != weakerAtHome) continue;
      ++upsets;
      EXPECT_LE(high - low, 5);
    }
    EXPECT_NEAR(upsets, expectedUpsets, 25);
  }
}

TEST_F(Simulation, StatisticsComeFromTheDeckAndTheOpponentsFouls) {
  const auto simulate = [](const char* deck, const char* opponent, int points) {
    Team& team = season().team(0);
    // Resetting the statistics keeps the three runs apart, since they all use the same team.
    team.stats = {};
    team.deck = makeDeck(deck);
    season().team(1).deck = makeDeck(opponent);
    addPlayerStats(0, points, 1);
    // Summing over the players makes the result independent of who scored. The totals must account
    // for the points: 10 * 3 = 30 in the first case and 7 * 2 + 6 = 20 in the second. A deck with
    // nothing but a steal credits no points to its players.
    std::vector<int> totals(allStats.size());
    for (const PlayerStats& stats : team.stats) {
      for (Index stat; stat < allStats.size(); ++stat)
        totals[stat] += getStatValue(stats, allStats[stat]);
    }
    return totals;
  };
  EXPECT_THAT(simulate("three rebound", "", 30), ElementsAre(10, 0, 0, 10, 0, 0, 0, 30));
  EXPECT_THAT(simulate("layup", "foul", 20), ElementsAre(0, 7, 6, 0, 0, 0, 0, 20));
  EXPECT_THAT(simulate("steal", "", 20), ElementsAre(0, 0, 0, 0, 0, 0, 100, 0));
}

}  // namespace
}  // namespace marrowick
