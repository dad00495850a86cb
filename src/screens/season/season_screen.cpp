/*
 * Builds the campaign's tabbed screen from the current season, shows it and steers it from the
 * keyboard. `createSeasonScreen` wipes the shared `SeasonView`, lays down the scrolling panel,
 * puts the tabs over it and only then has the content built, which looks up its tab by mark.
 * Building, showing and focusing are separate steps: `beginSeason` takes all three, while
 * `simulateAllGames` advances the season, rebuilds and turns to the Matches tab. Key presses come
 * in at `onKeyDownSeason`, which moves between tabs or within the shown one and passes the rest
 * on.
 */
#include "screens/season/season_screen.h"

#include "core/lists.h"
#include "core/scripting/moddable.h"
#include "core/translate.h"
#include "engine/engine.h"
#include "engine/input/focus.h"
#include "engine/input/keyboard.h"
#include "engine/input/links.h"
#include "engine/scene/actors.h"
#include "screens/season/bracket_tab.h"
#include "screens/season/matches_tab.h"
#include "screens/season/players_tab.h"
#include "screens/season/standings_tab.h"
#include "screens/season/tabs.h"
#include "season/schedule/advance.h"
#include "season/season.h"
#include "widgets/label.h"
#include "widgets/navigator.h"
#include "widgets/palette.h"
#include "widgets/picture.h"
#include "widgets/screen.h"
#include "widgets/sounds.h"

namespace marrowick {
namespace {

constexpr double contentTop = -250;
constexpr double tabHeight = 100;
constexpr double tabY = stripTop - tabHeight / 2;
constexpr double tabGap = 12;
constexpr double lineHeight = 20;
constexpr Point gearPosition{880, -490};
constexpr Color headerColor{80, 12, 12};

struct TabChoice {
  TabMark mark;
  std::string label;
  EventHandler onClick;
};

// The order here becomes the order of `view.tabs` and of the buttons. Standings has to stay first,
// for it is removed by position, and Matches last, for `stepTab` takes the last tab to be Matches.
std::vector<TabChoice> tabChoices() {
  std::vector<TabChoice> choices{
      {TabMark::standings, tr("Standings", "basketball season"), onButtonStandings},
      {TabMark::bracket, tr("Bracket", "Tree of teams in tournament. You can use the word: Pairs"),
       onButtonBracket},
      {TabMark::stats, tr("Top Players", "basketball players"), onButtonStats},
      {TabMark::matches, tr("Matches", "games"), onButtonMatches},
  };
  if (!season().competition.hasLeague()) choices.erase(choices.begin());
  return choices;
}

/// Covers the content that scrolls beneath it, from the eye and from the pointer.
void createHeader(ActorId root) {
  const ActorId backing = createBand(root, backdropTop, stripBottom, headerColor);
  rkHookEvents(backing, Event::onMouseHover | Event::onClickLeft);
  createBand(root, stripTop, stripBottom, palette::red);
}

/// Answers where the tab ends.
double addTab(ActorId root, SeasonView& view, const TabChoice& choice, double left) {
  const ButtonActors button = createTextButton(root, choice.label, choice.onClick,
                                               {.at = {left, tabY},
                                                .align = Align::left,
                                                .minWidth = 360,
                                                .height = tabHeight,
                                                .skin = "btn3d/redTab",
                                                .fixed = true});
  view.tabs.push_back(
      std::make_shared<SeasonTab>(SeasonTab{.mark = choice.mark,
                                            .buttonID = button.id,
                                            .gfxID = button.holder,
                                            .frontID = createLayer(root, "tab front")}));
  const double right = left + button.size.w;
  if (choice.mark == TabMark::stats) {
    // Measured from the button's real right edge, so it moves along when a long label makes the
    // button wider than 360.
    view.statProgressID = createLayer(root, "stat progress", Point{right, tabY} + Point{-50, -38});
  }
  return right;
}

void stepTab(int direction) {
  SeasonView& view = seasonView();
  // `place` counts from 1: on the third of four tabs, index 2, a step of +1 gives 4, and `showTab`
  // gets index 3. Past either end, or without tabs, the step is dropped.
  const int place = view.activeTab.value_or(0).ordinal() + direction;
  if (place < 1 || place > length(view.tabs)) return;
  // Brings up the fixture before its tab is shown, since a rebuilt view starts without fixture
  // panels.
  if (place == length(view.tabs)) showFixture(view.visibleFixture);
  showTab(view, true, place - 1);
  // `shownTab` reads `activeTab`, so this has to follow `showTab`.
  setInputFocus(view.shownTab().buttonID, true);
}

// Standings and Bracket have nothing to step through, so there the keys do nothing.
void stepWithinTab(int direction) {
  const TabMark mark = seasonView().shownTab().mark;
  if (mark == TabMark::stats) stepTrackedStat(direction);
  if (mark == TabMark::matches) stepVisibleFixture(direction);
}

}  // namespace

void beginSeason(bool isKeyboard) {
  MODDABLE(beginSeason, isKeyboard);
  createSeasonScreen(false);
  showSeasonScreen();
  // A mod's screen builder may have built no tabs.
  const auto& tabs = seasonView().tabs;
  changeInputFocus(tabs.empty() ? noActor : tabs.front()->buttonID, isKeyboard);
}

void createSeasonScreen(bool isSeasonOver) {
  MODDABLE(createSeasonScreen, isSeasonOver);
  const ActorId root = resetScreen(
      ScreenId::season, {.backdrop = "court-blue", .onMouseWheel = onMouseWheelSeasonScreen});
  rkSetBackgroundColor(palette::courtBackground);
  SeasonView& view = seasonView();
  // Empties the view in place, so `actorID` and the rest have to be set after this.
  view = {};
  view.actorID = root;
  view.isSeasonOver = isSeasonOver;
  view.panel = createLayer(createLayer(root, "season holder", {0, contentTop}), "season panel");
  // Comes after the panel, so that the header covers the scrolling content, and before the
  // content, for `seasonTab` throws while its tab is missing.
  createSeasonScreenTabs(root, view);

  // The same test as in `tabChoices`: without a league there is no Standings tab to fill.
  if (season().competition.hasLeague())
    createSeasonStandings(view.panel, seasonTab(TabMark::standings));
  createSeasonBracket(view.panel, seasonTab(TabMark::bracket));
  createSeasonStats(view.panel, seasonTab(TabMark::stats));
  createTabContent(view.panel, seasonTab(TabMark::matches));
  showTab(view, false, 0);
}

void createSeasonScreenTabs(ActorId root, SeasonView& view) {
  MODDABLE(createSeasonScreenTabs, root, view);
  createHeader(root);
  // One gap short of the edge, since the loop adds a gap before each tab: the first one starts
  // exactly at -stripReach.
  double right = -stripReach - tabGap;
  for (const TabChoice& choice : tabChoices()) right = addTab(root, view, choice, right + tabGap);
  view.tabsLine = createBand(root, stripTop - lineHeight, stripTop, black);
  view.settingsButtonID = createGearButton(root, gearPosition).id;

  // The gear ends the row, so that going right from the last tab reaches the settings.
  std::vector<ActorId> row;
  for (const auto& tab : view.tabs) row.push_back(tab->buttonID);
  row.push_back(view.settingsButtonID);
  linkLeftToRight(row);

  addKeyHint(root, KeyAction::removePile, {-stripReach, gearPosition.y}, Align::left);
  // The next-tab hint keeps its place for three tabs or four, unless long labels push it on.
  const double nextTabHintX = view.tabs.size() == 4 ? 656 : 290;
  addKeyHint(root, KeyAction::deck, {std::max(right, nextTabHintX - keyHintGap), gearPosition.y},
             Align::right);
}

void showSeasonScreen() {
  MODDABLE(showSeasonScreen);
  raiseScreen(seasonView().actorID);
  keyboard().keyDown = KeyHandler::ofScrollableScreen(onKeyDownSeason);
}

std::vector<Index> simulateAllGames(bool roundDone, bool isKeyboard) {
  MODDABLE(simulateAllGames, roundDone, isKeyboard);
  // The campaign advances first, because the screen is built from its results. The rebuild clears
  // the fixture panels and returns to the first tab, so the fixture and the Matches tab can only
  // be chosen after it.
  const CampaignProgress progress = advanceCampaign(roundDone);
  createSeasonScreen(progress.ending != Ending::none);
  showFixture(progress.fixture);
  showTabMarked(TabMark::matches, false);

  if (progress.ending == Ending::victory) {
    engine().periodOverMusic = music::victory;
    navigator().competitionWon(isKeyboard);
  } else if (progress.ending == Ending::defeat) {
    navigator().competitionLost(isKeyboard);
  }
  return progress.activeHumans;
}

void onKeyDownSeason(KeyAction action) {
  MODDABLE(onKeyDownSeason, action);
  switch (action) {
    case KeyAction::esc:
    case KeyAction::buttonStart: return navigator().openSettings(true);
    case KeyAction::removePile: return stepTab(-1);
    case KeyAction::deck: return stepTab(+1);
    case KeyAction::discardPile: return stepWithinTab(-1);
    case KeyAction::drawPile: return stepWithinTab(+1);
    default: return keyboardNavigation(action);
  }
}

}  // namespace marrowick
