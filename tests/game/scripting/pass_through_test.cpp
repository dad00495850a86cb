// A mod may replace any operation, as long as its replacement hands its arguments on and answers
// what the previous function answered. A mod that does so for every operation the game offers
// must change nothing: the game plays, saves and loads as it would without it.

#include <fstream>
#include <sstream>

#include <fmt/core.h>

#include "core/scripting/globals.h"
#include "engine/scene/actors.h"
#include "engine/services/mods.h"
#include "game_support/campaign_driver.h"
#include "match/hud/scoreboard.h"
#include "menus/main_menu.h"
#include "rules/match/game.h"
#include "rules/play/dispatch.h"
#include "screens/season/season_view.h"
#include "screens/setup/teams_view.h"
#include "screens/viewer/deck_screen.h"
#include "season/season.h"
#include "season_support/outcome_digest.h"
#include "support/temporary_directory.h"
#include "widgets/button.h"
#include "widgets/menu/menu_item.h"

namespace marrowick {
namespace {

using testing::IsEmpty;

/// Wraps each operation of the list of globals, a record's and a family's as well as the free ones.
std::string passThroughMod() {
  std::string code;
  for (const std::string& line : listGameGlobals()) {
    const std::size_t open = line.find('(');
    if (open == std::string::npos || line.find(':') < open) continue;
    code +=
        fmt::format("do local previous = {0}; {0} = function(...) return previous(...) end end\n",
                    line.substr(0, open));
  }
  return code;
}

class PassThrough : public CampaignDriver {
 protected:
  void SetUp() override {
    userDirectory().write("mods/passthrough/code.lua", passThroughMod());
    const int count = rkModsLoad().count;
    int index = 0;
    while (index < count && rkModInfo(index).name != "passthrough") ++index;
    ASSERT_LT(index, count);
    const ModLoading loaded = rkModLoad(index);
    ASSERT_TRUE(loaded.ok) << loaded.error.value_or("");
  }

  /// Opens every node of the menu below `node`, and turns every choice to the right and back.
  void visitMenu(const MenuItem& node) {
    for (const MenuItemPtr& item : MenuItems(node.items)) {
      SCOPED_TRACE(item->label);
      if (!rkIsVisible(item->button1)) continue;
      if (item->kind() == RowKind::toggle) {
        click(item->button2);
        click(item->button1);
      } else if (!item->items.empty()) {
        click(item->button1);
        visitMenu(*item);
        press("ESC");
      }
    }
  }
};

// What a replacement hands on unchanged is the game's own answer: the same records, and all that
// scripts are not shown of it.
TEST_F(PassThrough, AnswersComeBackAsTheGameGaveThem) {
  const ButtonActors button =
      createButton(rkGetRootID(), {0, 0, 200, 80}, ninePatch(skins::orange, skins::corner), {});
  EXPECT_EQ(button.size, (Size{200, 80}));

  MenuItem& root = *mainMenuTree();
  const MenuItemPtr settings = root.items.at(1);
  const FoundMenuItem found = actor2menu(settings->button1, root);
  EXPECT_EQ(found.item, settings);
  EXPECT_EQ(found.node.get(), &root);

  stageCampaign();
  stageNextMatch();
  const Game& game = currentGame();
  const ProcessingOrder order = getProcessingOrder(game, game.enemy.get());
  EXPECT_EQ(order.first, game.enemy);
  EXPECT_EQ(order.second, game.player);
  EXPECT_THAT(takeErrors(), IsEmpty());
}

// The field reads the menu by the game's own search, not by one that a mod may have replaced with
// a search that reads the field.
TEST_F(PassThrough, AReplacementMayReadTheParentOfWhatItFinds) {
  console(
      "EXEC:local previous = findMenuItem "
      "findMenuItem = function(...) "
      "  local item, node = previous(...) "
      "  if item then local _ = item.parent end "
      "  return item, node "
      "end");
  const MenuItemPtr sound = mainMenuTree()->items.at(1)->items.at(0);
  EXPECT_EQ(parentMenu(*sound), mainMenuTree()->items.at(1));
  EXPECT_THAT(takeErrors(), IsEmpty());
}

/// The stored lines of those games.
std::string recordedOutcome(const SeededGames& games) {
  std::ifstream file(OUTCOME_DIGEST);
  std::string lines;
  int campaignGames = 0;
  for (std::string line; std::getline(file, line);) {
    const bool wanted = line.starts_with("campaign ")
                            ? ++campaignGames <= games.campaignGames
                            : std::ranges::any_of(games.matches, [&](int seed) {
                                return line.starts_with(fmt::format("match {}:", seed));
                              });
    if (wanted) lines += line + "\n";
  }
  return lines;
}

// In a world of its own beneath the running game, which the mod's replacements reach as well.
// Every replaced operation costs a trip through the script, which the sanitizers make slow, so
// there only some of the matches and the first games of the campaign are played: one with two
// humans, one with a shot clock, one that needs overtime. A match on its own keeps to its setup's
// shot clock, where the running game would read the campaign's. Its teams are none of the
// campaign's, which the script's form of the match's preparation cannot name, so each is prepared
// without the mod, as one error says.
TEST_F(PassThrough, TheSeededGamesEndAsRecorded) {
  struct OwnShotClock final : CampaignLevel {
    int shotClock() const override { return currentGame().setup.shotClock; }
  };
#if defined(__SANITIZE_ADDRESS__)
  const SeededGames games{.matches = {1, 5, 6, 219}, .campaignGames = 3};
#else
  const SeededGames games;
#endif
  Installed<Log> ring;
  Installed<LogOutput, RecordedLog> log;
  Installed<Random> random;
  Installed<CampaignLevel, OwnShotClock> level;
  CampaignWorld world;
  EXPECT_EQ(playSeededGames(world, *log, games), recordedOutcome(games));
  EXPECT_THAT(log->errors, testing::Each(testing::EndsWith("is not in the campaign")));
  EXPECT_EQ(log->errors.size(), games.matches.size());
}

TEST_F(PassThrough, EveryMenuOpensAndEveryChoiceTurns) {
  visitMenu(*mainMenuTree());
  EXPECT_THAT(takeErrors(), IsEmpty());
}

TEST_F(PassThrough, TheTrophyRoomOpensAndCloses) {
  pressButton("Achievements");
  pressButton("Exit to main menu");
  EXPECT_THAT(takeErrors(), IsEmpty());
}

TEST_F(PassThrough, TheCreditsTheModsPagesAndACustomGameOpen) {
  clickWithoutSettling(rkGetParent(findText("Credits")));
  wait(5);
  press("ESC");
  // The mods pages have no entry in the menu, so a script puts one in the team editor's place.
  console(R"(EXEC:function getTeamEditorMenu() return {label = "Mods", items = getModMenu()} end)");
  createMainMenu();
  settle();
  pressButton("Mods");
  pressButton("Activate mods");
  EXPECT_TRUE(shows("Activate all enabled mods"));
  press("ESC");
  press("ESC");
  pressButton("Play");
  pressButton("Empty save slot");
  pressButton("Custom game");
  pressButton("Confirm");
  EXPECT_TRUE(isOnTop(ScreenId::teams));
  EXPECT_THAT(takeErrors(), IsEmpty());
}

TEST_F(PassThrough, ATeamIsEdited) {
  for (const char* button : {"Team Editor", "Edit teams", "North America"}) pressButton(button);
  click(teamsView().teams.front()->actorID);
  click(deckView().pile[1]->okvirID);
  click(pickView().pile.front()->okvirID);
  pressButton("Close");
  EXPECT_THAT(takeErrors(), IsEmpty());
}

TEST_F(PassThrough, AWonGameLeadsToTheSeasonsTabs) {
  startInRegion("Europe");
  enter(CompetitionKind::tournament);
  playNextGame(Result::win);
  for (const TabMark tab : {TabMark::bracket, TabMark::stats, TabMark::matches}) {
    click(seasonTab(tab).buttonID);
  }
  EXPECT_THAT(takeErrors(), IsEmpty());
}

TEST_F(PassThrough, AWonTournamentLeadsToTheTrophyRoomAndTheNewCards) {
  startInRegion("Europe");
  enter(CompetitionKind::tournament);
  for (int round = 0; round < 4; ++round) playNextGame(Result::win);
  ASSERT_TRUE(shows("CHAMPIONS"));
  pressButton("Continue");
  EXPECT_TRUE(isOnTop(ScreenId::room));
  pressButton("Exit to main menu");
  EXPECT_TRUE(shows("NEW CARDS UNLOCKED"));
  EXPECT_THAT(takeErrors(), IsEmpty());
}

TEST_F(PassThrough, AGameShowsItsPilesAndSettingsAndALossEndsTheSeason) {
  startInRegion("Europe");
  enter(CompetitionKind::tournament);
  season().competition.len = 1;
  tipOff();
  for (const char* key : {"M", "E", "Q", "R", "ESC"}) {
    press(key);
    press("ESC");
  }
  currentGame().enemy->score = 80;
  setScoreDelayed(*currentGame().enemy);
  playMatch(controls);
  leaveRewards(controls);
  EXPECT_TRUE(shows("YOUR SEASON IS OVER"));
  EXPECT_THAT(takeErrors(), IsEmpty());
}

}  // namespace
}  // namespace marrowick
