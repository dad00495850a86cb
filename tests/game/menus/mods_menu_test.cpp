/*
 * Checks the mods menu: which mods it loads, how it divides them into pages, and what it reports
 * when searching or uploading fails. The menu is reached through an entry that a script puts in
 * the main menu, so each test writes its mods' folders first and then adds the entry. A restart
 * builds the main menu without that entry, and it has to be added again before the menu can be
 * used.
 */
#include <fmt/core.h>

#include "game/menus/menu_fixture.h"

namespace marrowick {
namespace {

using testing::AllOf;
using testing::Contains;
using testing::ElementsAre;
using testing::IsSupersetOf;
using testing::Not;

struct ModsMenu : MenuFixture {
  /// Their folders come before that of the game's example.
  void addMod(const std::string& name, std::string_view code = "") {
    userDirectory().write("mods/" + name + "/code.lua", code);
  }

  // The script calls getModMenu() whenever the main menu is built, so folders written since the
  // last time are found.
  void addModdingEntry() { addEntry(R"({label = "Mods", items = getModMenu()})"); }

  void open(std::string_view page) {
    addModdingEntry();
    click("Mods");
    click(page);
  }
};

TEST_F(ModsMenu, LoadsTheEnabledModsUpToTheFirstThatFails) {
  addMod("a", "order = 'a'");
  addMod("b", "error('out of bounds')");
  addMod("c", "order = order .. 'c'");
  addMod("example");
  open("Activate mods");
  click("Activate all enabled mods");
  EXPECT_TRUE(shows("Error while loading mod!") && shows("mods/b/code.lua:1: out of bounds"));
  // Loading stops at b, so c is left out although nothing is wrong with it.
  EXPECT_THAT(engine().modsLoaded, ElementsAre("a"));

  press("ESC");
  // Switches b off. The choice has to be stored, because the restart comes before the next
  // loading.
  click(item("b").button2);
  restart();
  open("Activate mods");
  click("Activate all enabled mods");
  EXPECT_THAT(visibleTexts(), IsSupersetOf({"Success! 3 mods loaded.", "a\nc\nexample"}));
  // The mod c appends to what a has set, so "ac" proves the order as well.
  EXPECT_THAT(console("order"), testing::HasSubstr("ac"));
}

TEST_F(ModsMenu, MoreThanTenModsComeInPages) {
  addMod("example");
  // Nine of these and the example make ten, the most that fit without pages.
  for (int number = 1; number < 10; ++number) addMod(fmt::format("a{:02}", number));
  open("Activate mods");
  EXPECT_TRUE(shows("Activate mods"));
  EXPECT_FALSE(shows("of 10"));

  for (int number = 10; number < 25; ++number) addMod(fmt::format("a{:02}", number));
  open("Activate mods");
  click(item("Mods 1-10 of 25").button1);
  click(item("Mods 11-20 of 25").button2);
  // Sorted by name, a01 to a20 fill two pages, which leaves a21 to a24 and the example for the
  // third.
  EXPECT_THAT(visibleTexts(), IsSupersetOf({"Mods 21-25 of 25", "a21", "example"}));
  click(item("Mods 21-25 of 25").button1);
  EXPECT_THAT(visibleTexts(), AllOf(Contains("a20"), Not(Contains("a21"))));
}

TEST_F(ModsMenu, TheGameCanStartInTheListWhichAlsoReportsAFailedSearch) {
  addModdingEntry();
  click("Mods");
  click(item("Show at start").button2);
  // A plain file takes the place of the folder, so the search for mods fails.
  userDirectory().write("mods", "not a folder");
  restart();
  EXPECT_TRUE(shows("Play"));

  addModdingEntry();
  // Nobody has clicked "Mods" since the restart: building the menu opens the list by the stored
  // choice.
  EXPECT_TRUE(shows("ERROR: Failed loading mods") && engine().isInModdingMenu);
  press("ESC");
  EXPECT_FALSE(engine().isInModdingMenu);
  click("Upload your mods to Steam");
  click("Upload now");
  EXPECT_TRUE(shows("There is no local mod"));
}

TEST_F(ModsMenu, UploadingReportsTheEnginesAnswerAndRefusesTheExample) {
  addMod("a");
  addMod("example");
  open("Browse mods on Steam");
  click("Upload your mods to Steam");
  click("Steam Workshop Terms of Service");
  EXPECT_EQ(openedAddresses().size(), 2);

  click("Upload now");
  EXPECT_TRUE(shows("The mod was not uploaded."));
  // The choice begins at a, the first by name, and one step on is the example.
  click(item("Select mod").button2);
  click("Upload now");
  EXPECT_TRUE(shows("Cannot upload EXAMPLE mod."));
}

}  // namespace
}  // namespace marrowick
