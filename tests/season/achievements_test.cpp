
/*
 * Checks when achievements are won, how they survive a restart and which pictures they need. The
 * tests play decided campaigns or call achieve directly, then compare wonAchievements, a sorted
 * list of keys. That list grows through a test, because starting another campaign does not empty
 * it, so the order of the steps matters. Restarts are imitated by forget, after which the keys
 * must come back from the stored file or, once it updates, from the platform.
 */
#include "core/lists.h"
#include "season/progress/honours.h"
#include "season/progress/saves.h"
#include "season/schedule/played_match.h"
#include "season/season_fixture.h"

namespace marrowick {
namespace {

using testing::ElementsAre;
using Kind = CompetitionKind;

class Achieving : public SeasonFixture {
 protected:
  /// As a new start of the program has them, before the file is read or the platform answers.
  static void forget() {
    // This drops the announce callback and the tutorial flag along with the keys, so whatever is
    // there afterwards was read back. The names have to be set again, as the table was emptied
    // with the rest.
    achievements() = {};
    setAchievementNames();
  }
};

TEST_F(Achieving, AnnouncesOnceAndLasts) {
  std::vector<std::string> announced;
  achievements().announce = [&](const std::string& key) { announced.push_back(key); };
  achievements().hasSeenTutorial = true;
  // The repeated key must be announced once, and the unknown one must be logged and not announced.
  for (const char* key : {"score100", "drill", "score100", "nonsense"}) achieve(key);
  EXPECT_THAT(announced, ElementsAre("score100", "drill"));
  EXPECT_TRUE(wasLogged("ERROR: Invalid achievement nonsense"));

  forget();
  // Won straight after a restart, with no load asked for in the test. If achieve stored just what
  // is in memory, the two earlier keys would be lost from the file here.
  achieve("win");
  forget();
  EXPECT_EQ(wonAchievements(), "drill score100 win");
  EXPECT_TRUE(achievements().hasSeenTutorial);
  EXPECT_EQ(achievements().all.size(), 50);
  EXPECT_EQ(achievements().all.at("win3-6").text, "Win Season as a Coach");
}

TEST_F(Achieving, ThePlatformRemembersWhatTheFileCouldNot) {
  // With the file blocked, the platform is the one place left that can remember the key.
  block("cloud.storage");
  achieve("mvp");
  EXPECT_TRUE(wasLogged("ERROR: cannot write cloud.storage"));
  forget();
  // Nothing may show before the platform has answered, which happens in the update below.
  EXPECT_EQ(wonAchievements(), "");
  world.platform->update();
  EXPECT_EQ(wonAchievements(), "mvp");
}

TEST_F(Achieving, AClearedOneStaysCleared) {
  achieve("mvp");
  achieve("win");
  forget();
  // Cleared while neither source has been asked in this run. The key must be gone from the file
  // and from the platform, or the update after the next restart would bring it back.
  clearAchievement("mvp");
  forget();
  world.platform->update();
  EXPECT_EQ(wonAchievements(), "win");
}

TEST_F(Achieving, AMatchIsWonOrDominated) {
  startCustomCampaign(LeagueStage::twice, {}, {.teams = 4});
  // Own and other are the scores of the human's side and the opponent's, whichever of them is at
  // home. The result is the whole list won so far, not what this match added.
  const auto finish = [](Matchup& match, int own, int other) {
    chooseMatch(match);
    const GamePtr game = createNewGame(getMatchSetup());
    prepareCurrentMatch(*game);
    game->player->score = own;
    game->enemy->score = other;
    recordMatchResult(*game);
    return wonAchievements();
  };
  // Four teams meeting twice need six fixtures, so number 3 opens the second half. The human is
  // the visitor here: own 1 and other 2 are recorded as ptsH 2 and ptsA 1.
  Matchup& awayGame = *season().fixtures[3].games[0];
  EXPECT_EQ(finish(awayGame, 1, 2), "");
  EXPECT_EQ(std::pair(awayGame.ptsH, awayGame.ptsA), std::pair(2, 1));
  // These two results lie on either side of the limit: 100 to 1, a lead of 99, is a plain win,
  // while 101 to 1, a lead of 100, also dominates.
  EXPECT_EQ(finish(*season().fixtures[0].games[0], 100, 1), "win");
  EXPECT_EQ(finish(*season().fixtures[1].games[0], 101, 1), "dominate win");
}

TEST_F(Achieving, ASweepIsFourToNothing) {
  startCustomCampaign(LeagueStage::none, {0, 0, 0, 4}, {.level = 6});
  // Four wins with one loss among them take the series by 4 to 1, which must not count as a sweep.
  for (const auto result : {humanWins, humanLoses, humanWins, humanWins, humanWins})
    decideFixture(result);
  EXPECT_FALSE(hasAchievement("sweep"));
  startCustomCampaign(LeagueStage::none, {0, 0, 0, 4}, {.level = 6});
  for (int game = 0; game < 4; ++game) decideFixture(humanWins);
  EXPECT_TRUE(hasAchievement("sweep"));
}

TEST_F(Achieving, TheLeaguesAwards) {
  // Passing more than 4 categories raises pts3 from 0 to 9, which puts the player ahead there too.
  // His 5 steals merely equal the fives given to teams 1 and 2.
  const auto playLeague = [](int level, int categories, bool winsFirstGame) {
    startCustomCampaign(LeagueStage::once, {}, {.teams = 4, .level = level});
    for (const Index team : {1, 2}) season().team(team).stats.fill({5, 5, 5, 5, 5, 5, 5, 5});
    season().team(0).stats[4] = {
        .pts1 = 9, .pts2 = 9, .pts3 = categories > 4 ? 9 : 0, .steals = 5, .assists = 9};
    // Four teams meeting once play three fixtures. The loop below wins the rest and stops when the
    // number of fixtures changes, which is the sign that the league is over.
    decideFixture(winsFirstGame ? humanWins : humanLoses);
    while (season().fixtures.size() == 3) decideFixture(humanWins);
    return wonAchievements();
  };
  // The list carries over from call to call. Level 5 with four categories gives two awards, level
  // 6 with five adds mvp despite the lost first game, and winning that game as well adds coach.
  EXPECT_EQ(playLeague(5, 4, true), "pass steal");
  EXPECT_EQ(playLeague(6, 5, false), "mvp pass steal");
  EXPECT_EQ(playLeague(6, 5, true), "coach mvp pass steal");
}

TEST_F(Achieving, AChampionGetsTrophiesThatAreNeverOverwritten) {
  const auto win = [](const char* region, int level, int cardsPlayed) {
    startStandardCampaign(region, Kind::tournament, {.level = level});
    season().cardsPlayed = cardsPlayed;
    // Cleared first, so that a level unlocked by an earlier campaign is not taken for this one's.
    engine().justUnlockedLevel.reset();
    for (int round = 0; round < 3; ++round) decideFixture(humanWins);
    EXPECT_EQ(decideFixture(humanWins).ending, Ending::victory);
    // When nothing was unlocked, the default index 0 gives ordinal 1. A result of 1 therefore
    // means no new level, and 2 means that the second one was opened.
    return engine().justUnlockedLevel.value_or(0).ordinal();
  };
  EXPECT_EQ(win("EU", 1, 1), 2);
  EXPECT_EQ(win("AS", 1, 1), 1) << "nothing new is unlocked";
  EXPECT_EQ(wonAchievements(), "win1-1");
  EXPECT_EQ(win("LA", 6, 0), 1);
  EXPECT_EQ(wonAchievements(), "america gm win1-1 win1-6");

  // The AS campaign won at level 1 after the EU one, so the trophy for win1-1 must still hold EU.
  // Loading a trophy replaces the season, which is why this comes last.
  for (const auto& [key, region] : {std::pair{"win1-1", "EU"}, {"america", "LA"}}) {
    ASSERT_TRUE(loadGame(getTrophyFileName(key)));
    EXPECT_EQ(season().region.id, region);
  }
}

using Pictures = SeasonFixture;

TEST_F(Pictures, EveryEventLevelCompetitionAndAchievementHasOne) {
  std::vector<std::string> names;
  for (const RewardEvent& event : rewardEvents()) names.push_back("events/" + event.icon);
  for (const Level& level : createLevels()) names.push_back("levels/" + level.pic);
  for (const Competition& competition : createCompetitions("EU")) names.push_back(competition.pic);
  for (const auto& [key, entry] : achievements().all) {
    // Titles stand on the shelf as trophies instead.
    const bool isTitle = entry.title.starts_with("Champion of") || key.find('-') != key.npos;
    if (!isTitle) names.push_back("ach/" + key);
  }
  // A fixed count shows when a list comes out empty or the filter above drops too much. Of the 50
  // achievements 30 are titles, which leaves 20. Adding an event, level, competition or
  // achievement means changing its number here.
  EXPECT_EQ(names.size(), 14 + 6 + 4 + 20);
  for (const std::string& name : names) {
    EXPECT_TRUE(world.files->find(Directory::data, "images/" + name + ".png") ||
                world.files->find(Directory::data, "images/" + name + "@2x.png"))
        << name;
  }
}

}  // namespace
}  // namespace marrowick
