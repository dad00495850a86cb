/*
 * Drives the two screens that close a campaign, the victory screen and the trophy room, and checks
 * them by the texts they show. The victory test stages a campaign, writes a result into the last
 * game and then compares where the names and the score lie on screen. The room tests walk the
 * shelf with the arrow keys alone, so each expected title depends on the presses before it.
 * Expected titles come from the achievement table, not from literals.
 */
#include "engine/scene/actors.h"
#include "game_support/match_driver.h"
#include "screens/endings/trophy_room.h"
#include "screens/endings/victory_screen.h"
#include "season/progress/achievements.h"
#include "season/season.h"

namespace marrowick {
namespace {

class Endings : public MatchDriver {
 protected:
  static double leftEdgeOf(std::string_view text) {
    return rkGetDrawRect(findText(text)).rectangle.x;
  }

  static std::string titleOf(CompetitionKind kind, int level) {
    return achievements().all.at(getAchievementKey(kind, level)).title;
  }
};

TEST_F(Endings, TheVictoryShowsTheGamesWonOrTheOneGameOfTheFinal) {
  struct Case {
    Series finalPair;
    std::string score;
    Index left;
    Index right;
  };
  stageCampaign();
  Matchup& last = *season().fixtures.back().games.back();
  last.ptsH = 88;
  last.ptsA = 91;
  // The side that won the final stands on the left in both cases. At 4 to 2 the series itself is
  // shown; at 0 to 1 it was a single game, so the points staged above appear, turned round to "91
  // - 88" because the away side won.
  const Case cases[] = {
      {{{{last.home, 4}, {last.away, 2}}}, "4 - 2", last.home, last.away},
      {{{{last.home, 0}, {last.away, 1}}}, "91 - 88", last.away, last.home},
  };
  for (const Case& shown : cases) {
    SCOPED_TRACE(shown.score);
    createVictoryScreen(shown.finalPair, false);
    settle();
    ASSERT_TRUE(findText(shown.score));
    EXPECT_LT(leftEdgeOf(season().team(shown.left).name), leftEdgeOf(shown.score));
    EXPECT_GT(leftEdgeOf(season().team(shown.right).name), leftEdgeOf(shown.score));
  }
}

TEST_F(Endings, TheRoomsKeysClimbTheShelfAndEachTrophyTellsWhatItAsks) {
  createRoomScreen(true, RoomVisit::fromMenu);
  settle();
  press("ARROW UP");
  EXPECT_TRUE(findText(titleOf(CompetitionKind::playoffs, 6)));
  press("ARROW UP");
  EXPECT_TRUE(findText(titleOf(CompetitionKind::tournament, 6)));
  press("ARROW UP");
  EXPECT_TRUE(findText(titleOf(CompetitionKind::fullSeason, 6)));
  press("ARROW DOWN");
  EXPECT_TRUE(findText(titleOf(CompetitionKind::tournament, 6)));

  // Past the first ball lie the regional titles, and past the last cup the first star.
  press("ARROW DOWN");
  // The shelf stands at level 6 here, so five steps reach level 1 and the sixth crosses over to
  // the regional titles.
  for (int step = 0; step < 6; ++step) press("ARROW LEFT");
  EXPECT_TRUE(findText(achievements().all.at("ocean").title));
  press("ARROW UP");
  EXPECT_TRUE(findText(titleOf(CompetitionKind::season, 6)));
  press("ARROW RIGHT");
  EXPECT_TRUE(findText(titleOf(CompetitionKind::tournament, 1)));
  press("ARROW DOWN");
  press("ARROW DOWN");
  press("RETURN");
  EXPECT_TRUE(isOnTop(ScreenId::menu));
}

TEST_F(Endings, ATrophyWhoseAchievementAScriptTookAwayIsNamedAndTheRoomPlaysOn) {
  console("EXEC:Achievements.all.ocean = nil");
  createRoomScreen(true, RoomVisit::fromMenu);
  settle();
  // The same walk as in the test above, without its checks, so that the gap left by the missing
  // trophy is reached by key.
  for (const char* key : {"ARROW UP", "ARROW UP", "ARROW UP", "ARROW DOWN", "ARROW DOWN"}) {
    press(key);
  }
  for (int step = 0; step < 6; ++step) press("ARROW LEFT");
  // ElementsAre with one matcher demands exactly one error, so the missing icon may not be
  // reported again on later key presses.
  EXPECT_THAT(takeErrors(), testing::ElementsAre(testing::HasSubstr(
                                "setupAchievementIcon: there is no achievement ocean")));
  press("ARROW UP");
  EXPECT_TRUE(findText(titleOf(CompetitionKind::season, 6)));
}

}  // namespace
}  // namespace marrowick
