
/*
 * Plays whole campaigns without a display and saves and reloads the season after each game that
 * does not end them. A reload must give back an equal dump and keep matches tied to the same
 * series objects. At the end the campaign must be won, with the right number of series and no
 * logged errors.
 */
#include "core/lists.h"
#include "season/progress/saves.h"
#include "season/season_fixture.h"

namespace marrowick {
namespace {

using Kind = CompetitionKind;

class Campaigns : public SeasonFixture {
 protected:
  static void saveAndReload() {
    const std::string saved = dumpSeason();
    saveGame();
    // A fresh season is put in place first, so anything that loading fails to restore shows as a
    // difference in the dump.
    season() = createTestSeason();
    ASSERT_EQ(loadGame(getSlotFileName(engine().saveSlot)).message, std::nullopt);
    ASSERT_TRUE(dumpSeason() == saved);
    for (const MatchupPtr& game : season().fixtures.back().games) {
      // The dump compares contents and may not tell a shared series from an equal copy. If a match
      // held its own copy, later results would not reach the one in the competition's results.
      const SeriesPtr series = game->elimination;
      ASSERT_TRUE(!series || holds(season().competition.results, series));
    }
  }

  void playToChampion() {
    SCOPED_TRACE(season().region.id + " " + season().competition.title);
    HeadlessCampaign campaign;
    Ending ending;
    while ((ending = campaign.playNextGame()) == Ending::none) {
      // An ASSERT inside saveAndReload leaves just that function. This wrapper ends the campaign
      // as well, instead of playing on from a bad load.
      ASSERT_NO_FATAL_FAILURE(saveAndReload());
      // Only the lines are dropped, to keep the log small over a long campaign. The errors are
      // kept for the check at the end.
      log->lines.clear();
    }
    EXPECT_EQ(ending, Ending::victory);
    // A knockout loses one team per series, so 8 playoff spots take 7 series.
    EXPECT_EQ(length(season().competition.results), getNumberOfPlayoffSpots() - 1);
    EXPECT_TRUE(campaign.eventsMet > 0 || season().fixtures.size() == 1);
    // This load replaces the season, so the checks that read the campaign come before it.
    EXPECT_TRUE(loadGame(lastRunFileName));
    EXPECT_THAT(log->errors, testing::IsEmpty());
  }
};

TEST_F(Campaigns, ATournament) {
  startStandardCampaign("AF", Kind::tournament, {.humans = {15}, .level = 6});
  playToChampion();
}

TEST_F(Campaigns, ASeason) {
  startStandardCampaign("OC", Kind::season, {.level = 4});
  playToChampion();
}

TEST_F(Campaigns, TheSmallestCustomOnes) {
  startCustomCampaign(LeagueStage::none, {0, 0, 0, 2}, {.humans = {0, 1}});
  playToChampion();
  // With three teams one is idle in each round, the case that an even number does not reach.
  startCustomCampaign(LeagueStage::twice, {}, {.teams = 3, .level = 3});
  playToChampion();
  startCustomCampaign(LeagueStage::once, {0, 0, 2, 2},
                      {.teams = 4, .humans = {0, 1, 3}, .level = 5});
  playToChampion();
}

// These take minutes. Run them with --gtest_also_run_disabled_tests.

TEST_F(Campaigns, DISABLED_EveryCompetitionInEveryRegion) {
  int run = 0;
  for (const Region& region : getRegions()) {
    if (region.id == allRegionsID) continue;
    for (const Kind kind : allCompetitionKinds) {
      // The running number seeds the game and also picks the human's team and level, so a run can
      // be repeated from it. Run 12, for example, plays team 2.
      rkSetRandomSeed(++run);
      startStandardCampaign(region.id, kind,
                            {.humans = {Index(run % 10)}, .level = 1 + run % highestLevel});
      playToChampion();
    }
  }
}

TEST_F(Campaigns, DISABLED_TheLargestCustomOne) {
  startCustomCampaign(LeagueStage::twice, {4, 4, 4, 4},
                      {.teams = 40, .humans = {0, 17, 39}, .level = 2});
  playToChampion();
}

}  // namespace
}  // namespace marrowick
