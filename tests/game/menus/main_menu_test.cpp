/*
 * Drives the main menu with keys, clicks and restarts, and checks what is then shown, focused or
 * stored. saveCampaign leaves a small league in a slot and restarts, so a test begins at a fresh
 * menu and clicks the slot by the header it got back. Where something has to outlast the process,
 * the test calls restart() and looks again, since state in memory would hide a missing save. The
 * tests of corners and credits compare positions, measured from the middle of the window.
 */
#include <filesystem>

#include "engine/scene/actors.h"
#include "game/menus/menu_fixture.h"
#include "menus/menu_view.h"
#include "screens/setup/world_screen.h"
#include "season/progress/saves.h"
#include "season/setup/campaign_start.h"
#include "season/teams/teams_file.h"
#include "widgets/navigator.h"

namespace marrowick {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;

struct MainMenu : MenuFixture {
  /// Saves a league of two teams, as an earlier day's play, and answers the slot's header.
  std::string saveCampaign(int slot) {
    const std::vector<TeamPtr> teams = getEligibleTeams("NA");
    teams[0]->selected = TeamControl::human;
    teams[1]->selected = TeamControl::computer;
    // The rounds have to stand in the season before startCampaign builds on it.
    season().competition.rounds = {0, 0, 0, 1};
    startCampaign({teams[0], teams[1]});
    engine().saveSlot = slot;
    saveGame();
    // The restart drops the campaign from memory, so what a test finds afterwards has come from
    // the file.
    restart();
    return readSlotHeader(slot).value();
  }
};

TEST_F(MainMenu, TheKeysReachTheLinksAndQuit) {
  press("ESC");
  EXPECT_EQ(focusedLabel(), "Play");
  // The first pair of keys opens the community page and the second pair the home page, so the
  // order of the addresses is checked too. The last key leads back from the links to the items.
  for (const char* key : {"ARROW LEFT", "RETURN", "ARROW LEFT", "RETURN", "ARROW DOWN"}) press(key);
  EXPECT_THAT(openedAddresses(), ElementsAre("https://pellavoss.example.org/community",
                                             "https://pellavoss.example.org"));
  EXPECT_EQ(focusedLabel(), "Play");

  for (int row = 0; row < 5; ++row) press("ARROW DOWN");
  press("RETURN");
  EXPECT_TRUE(hasQuit());
}

TEST_F(MainMenu, TheVersionAndTheLinksClingToTheWindowsCorners) {
  resize({2560, 1080});
  // With the origin in the middle, the upper left corner of 2560 x 1080 is (-1280, -540).
  EXPECT_EQ(rkGetPosition(menuView().iconLayer), (Point{-1280, -540}));
  const VersionText& version = menuView().versionText;
  // The lower edge lies at 540. Taking the text's height from 530 keeps a margin of 10, however
  // tall the text is.
  EXPECT_EQ(rkGetPosition(version.actorID), (Point{270, 530 - version.height}));
}

TEST_F(MainMenu, ASlotResumesItsCampaignAndLeavesTheMenuAtItsRoot) {
  const std::string header = saveCampaign(3);
  click("Play");
  // Four slots, of which saveCampaign has filled one.
  EXPECT_THAT(visibleTexts(), Contains("Empty save slot").Times(3));
  click(header);
  EXPECT_EQ(engine().saveSlot, 3);
  EXPECT_EQ(season().teams.size(), 2);
  EXPECT_TRUE(rkIsVisible(mainMenuTree()->panelID));
  // The page of slots must be folded up again, or the menu would come back later with that page
  // still open.
  EXPECT_FALSE(rkIsVisible(mainMenuTree()->items[0]->panelID));
}

TEST_F(MainMenu, ACorruptSlotIsRefusedAndTheListStays) {
  const std::string header = saveCampaign(1);
  const std::filesystem::path file = userDirectory().path() / "slot1.storage";
  // Cutting only the end leaves the slot listed under its header, so the click gets as far as
  // loading the file.
  std::filesystem::resize_file(file, std::filesystem::file_size(file) - 50);
  click("Play");
  click(header);
  EXPECT_THAT(takeErrors(), Contains(HasSubstr("Cannot load.\nCorrupt save file.")));
  EXPECT_TRUE(shows("Delete saves"));
}

TEST_F(MainMenu, DeletingASlotEmptiesItOrSaysWhichFileIsInTheWay) {
  const std::string header = saveCampaign(2);
  // This makes slot4.storage a folder with something in it, which cannot be removed as a file can.
  userDirectory().write("slot4.storage/in the way", "");
  click("Play");
  click("Delete saves");
  click("Empty save slot");
  EXPECT_THAT(takeErrors(), Contains(HasSubstr("remove the slot4.storage file manually")));

  click("Delete: " + header);
  EXPECT_EQ(focusedLabel(), "Play");
  EXPECT_FALSE(shows("Delete"));
  click("Play");
  EXPECT_THAT(visibleTexts(), Contains("Empty save slot").Times(4));
}

TEST_F(MainMenu, OnlyANewCampaignOffersTheCustomGame) {
  click("Play");
  click("Empty save slot");
  EXPECT_TRUE(rkIsVisible(worldView().buttonCustom));
  EXPECT_FALSE(engine().isTeamEditor);
  press("ESC");
  click("Team Editor");
  click("Edit teams");
  EXPECT_FALSE(rkIsVisible(worldView().buttonCustom));
  EXPECT_TRUE(engine().isTeamEditor);
}

TEST_F(MainMenu, ComingBackFromACampaignShowsWhatItSaved) {
  // No restart follows, so the list of slots has to take up the new save while the game runs on.
  saveGame();
  navigator().exitToMainMenu(false);
  click("Play");
  EXPECT_TRUE(shows("Test Season"));
}

TEST_F(MainMenu, TheDefaultTeamsComeBackForGood) {
  // std::exchange answers the old name while it puts the new one in place.
  const std::string original = std::exchange(allTeams()[0]->name, "Renamed");
  // Saving first means that the restoring has to undo the stored file as well, which the restart
  // below shows.
  ASSERT_EQ(saveTeams(), StorageError::none);
  for (const char* label :
       {"Team Editor", "Restore default teams", "Yes, restore original teams"}) {
    click(label);
  }
  EXPECT_TRUE(shows("Edit teams"));
  EXPECT_EQ(allTeams()[0]->name, original);
  restart();
  EXPECT_EQ(allTeams()[0]->name, original);
}

TEST_F(MainMenu, TheCreditsScrollOutAndBackAndStartAgainAtEveryVisit) {
  // The panel moves up, towards negative y, so the sign is turned to get a distance that grows.
  const auto scrolled = [] { return -rkGetPosition(menuView().creditsPanel).y; };
  const double height = menuView().creditsH;
  clickWithoutSettling("Credits");
  wait(height / 80);
  // A panel 1600 high, for example, is 2680 up after 20 seconds: its own height and a screen of
  // 1080.
  EXPECT_NEAR(scrolled(), height + 1080, 20);
  wait(15);
  EXPECT_NEAR(scrolled(), 0, 20);

  // Leaves in the middle of a scroll, so a position near 0 can only come from starting afresh.
  wait(10);
  press("ESC");
  clickWithoutSettling("Credits");
  EXPECT_NEAR(scrolled(), 0, 5);
}

}  // namespace
}  // namespace marrowick
