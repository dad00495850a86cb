// Every button of the game, on every screen a player reaches, shows its title on one line within
// the button: in the fonts of the Latin languages and in those of Chinese, Japanese and Korean.

#include <sstream>

#include "core/installed.h"
#include "engine/engine.h"
#include "engine/scene/actors.h"
#include "engine/storage/storage.h"
#include "game_support/campaign_driver.h"
#include "platform/scene/scene.h"
#include "screens/setup/competition_screen.h"
#include "screens/setup/teams_view.h"
#include "screens/setup/world_screen.h"

namespace marrowick {
namespace {

/// Notes the font and the wrap width of every text that is laid out from now on.
constexpr std::string_view recordTexts =
    "TextLayouts = {} "
    "local set = rkSetText "
    "rkSetText = function(actor, font, text, wrapWidth, ...) "
    "  TextLayouts[actor] = {font = font, wrap = wrapWidth} "
    "  return set(actor, font, text, wrapWidth, ...) "
    "end";

class ButtonTitles : public CampaignDriver, public testing::WithParamInterface<const char*> {
 protected:
  ButtonTitles() {
    storageSettings([] {
      rkStoreString("lang", GetParam());
      rkStorageSaveSettings();
    });
    restart();
    EXPECT_EQ(console("EXEC:" + std::string(recordTexts)), "");
    // These two are built at start-up, before anything could watch.
    console("EXEC:createMainMenu() createWorldScreen()");
    settle();
  }

  /// Each button's title that is still there, hidden or not, takes one line of the width that it
  /// was laid out in.
  void expectOneLineTitles(std::string_view where) {
    std::istringstream layouts(console(
        "EXEC:for actor, text in pairs(TextLayouts) do rkLog(actor, text.wrap, text.font) end"));
    for (std::string line; std::getline(layouts, line);) {
      std::istringstream fields(line);
      std::int64_t id = 0;
      double wrap = 0;
      std::string font;
      fields >> id >> wrap;
      std::getline(fields >> std::ws, font);
      const ActorId title(id);
      if (!rkActorExists(title) || current<Scene>().name(title) != "button title") continue;
      ++checked_;
      const std::string text = current<Scene>().text(title);
      EXPECT_LT(rkGetTextSize(font, text, {}).w, wrap)
          << '"' << text << "\" on " << where << " in " << GetParam();
    }
  }

  int checked_ = 0;
};

TEST_P(ButtonTitles, FitOnOneLineOnEveryScreen) {
  expectOneLineTitles("the main menu");

  pressButton("Team Editor");
  pressButton("Edit teams");
  pressButton("North America");
  click(teamsView().teams.front()->actorID);
  pressButton("Add card");
  expectOneLineTitles("the team editor's deck and pick views");
  press("ESC");
  pressButton("Rename team");
  expectOneLineTitles("the rename dialog");
  pressButton("Cancel");
  for (int screen = 0; screen < 4; ++screen) press("ESC");

  startInRegion("Custom game");
  expectOneLineTitles("the custom game");
  press("ESC");
  pressButton("Europe");
  choose(cupView().mainButton, controls);
  expectOneLineTitles("the competition and team selection screens");
  pickTeamsAndLevel({0});
  expectOneLineTitles("the season screen");
  tipOff();
  expectOneLineTitles("the match");
  EXPECT_GT(checked_, 100);
}

INSTANTIATE_TEST_SUITE_P(Fonts, ButtonTitles, testing::Values("en", "ja"));

}  // namespace
}  // namespace marrowick
