// Where the screens index a list by what a script wrote or a mod answered, a value beyond the list
// is refused in plain words or passed over, and the game plays on.

#include "core/scripting/globals.h"
#include "game_support/campaign_driver.h"
#include "menus/main_menu.h"

namespace marrowick {
namespace {

using testing::HasSubstr;

/// The settings row of the music's volume, which the menu builds at start-up.
constexpr std::string_view findVolumeRow = R"(
  local function toggle(node)
    for _, item in ipairs(node.items) do
      if item.values and #item.values > 1 then return item end
      local found = toggle(item)
      if found then return found end
    end
  end
  row = toggle(Engine.screens.menu.menuItems)
)";

struct Written {
  const char* lines;
  const char* refusal;  ///< Empty where the game passes over it without a word.
};

class WrittenLists : public CampaignDriver {};

TEST_F(WrittenLists, AreRefusedInPlainWordsOrPassedOverAndTheGamePlaysOn) {
  const Written cases[] = {
      {"row.value = 1000 setMenuItemValueLabel(row)",
       "setMenuItemValueLabel: the row \"Music volume\" has the value 1000, and 101 values"},
      {"row.value = -1 changeMenuItemValue(row, 1)", ""},
      {"Tutorial.step = -3", "step: expected an integer from 0 to 0, got -3"},
      {"Tutorial.step = Tutorial.step nextTutorialStep()", ""},
      {"createCupScreen('AL') Engine.screens.cup.customMenu.items = {} "
       "onButtonSelectedCompetitionCustom(0, 0, 0, false)",
       "onButtonSelectedCompetitionCustom: the custom game's menu has 0 items, and needs the "
       "league and the four rounds"},
      {"getMaxWidth = function() return {} end createMainMenu()",
       "getMaxWidth: result: expected the widths of group"},
      {"createMenuUI = function(node) node.items = {} end createMainMenu()", ""},
      {"createSeasonScreen = function() end Engine.screens.season.tabs = {} beginSeason(false)",
       ""},
      {"rkGetPlatform = function() return 'junk' end initOnce()",
       "initOnce: there is no platform \"junk\""},
  };
  for (const Written& written : cases) {
    SCOPED_TRACE(written.lines);
    restart();
    settle();
    console(std::string("EXEC:") + std::string(findVolumeRow) + written.lines);
    const std::vector<std::string> errors = takeErrors();
    if (*written.refusal) {
      EXPECT_THAT(errors, testing::AllOf(testing::Not(testing::IsEmpty()),
                                         testing::Each(HasSubstr(written.refusal))));
    } else {
      EXPECT_THAT(errors, testing::IsEmpty());
    }
    resetGameGlobals();
    createMainMenu();
    click("Settings");
    EXPECT_TRUE(shows("Sound"));
    EXPECT_THAT(takeErrors(), testing::IsEmpty());
  }
}

}  // namespace
}  // namespace marrowick
