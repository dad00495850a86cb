/*
 * Leafs through the fixtures, of which one is visible at a time. The buttons and the shortcut lead
 * to showFixture, which stores the index, has a missing panel built, hides the other panels and
 * links the navigation to the visible one. Panels and the navigation are created on first use and
 * then kept. view.visibleFixture is the shared state: the handlers step from it, and
 * showBrowserButtons hides the button that would lead past either end.
 */
#include "screens/season/matches_tab.h"

#include "core/scripting/moddable.h"
#include "core/translate.h"
#include "engine/input/focus.h"
#include "engine/input/links.h"
#include "engine/scene/actors.h"
#include "screens/season/fixture_panel.h"
#include "screens/season/tabs.h"
#include "season/season.h"
#include "widgets/label.h"

namespace marrowick {
namespace {

constexpr double buttonPadding = 100;

bool hasFixtureAfter(Index index) {
  // Adding on the left keeps this right for an empty list: 1 < 0 is false, whereas size() - 1
  // would wrap around to a huge number.
  return index + 1 < season().fixtures.size();
}

void linkBrowserTo(const SeasonView& view, const std::vector<ActorId>& row) {
  if (row.empty() || !row.front()) return;
  linkTopToBottom({view.btnFixturePrev, row.front()});
  linkTopToBottom({view.btnFixtureNext, row.back()});
  // The order counts, since a later link replaces an earlier one. The loop makes every entry lead
  // up to the middle button, but leaves that button pointing down at the last entry. The line
  // after it sets this right: of three entries the middle one is the way down, of two the second.
  for (const ActorId entry : row) linkTopToBottom({view.btnFixtureCurr, entry});
  if (row.size() > 1) linkTopToBottom({view.btnFixtureCurr, row[1]});
}

void showBrowserButtons(const SeasonView& view) {
  const bool hasPrevious = view.visibleFixture > 0;
  const bool hasNext = hasFixtureAfter(view.visibleFixture);
  rkSetVisible(view.btnFixturePrev, hasPrevious);
  rkSetVisible(view.btnFixturePrevIcon, hasPrevious);
  rkSetVisible(view.btnFixtureNext, hasNext);
  rkSetVisible(view.btnFixtureNextIcon, hasNext);
}

}  // namespace

void showFixture(Index index) {
  MODDABLE(showFixture, index);
  SeasonView& view = seasonView();
  // Has to come before createFixtureIfNeeded, which takes the fixture from here. For an index past
  // the last fixture nothing is built, and the loop hides the panels there are.
  view.visibleFixture = index;
  createFixtureIfNeeded();
  for (const auto& [fixture, panel] : view.fixturePanels) {
    rkSetVisible(panel.actorID, fixture == index);
    if (fixture != index) continue;
    linkBrowserTo(view, panel.firstButtonRow);
    seasonTab(TabMark::matches).scrollBottom = panel.scrollBottom;
    // A shorter fixture would otherwise lie out of sight, where a longer one was scrolled to.
    if (rkGetPosition(view.panel).y < -panel.scrollBottom) scrollToTop(view.panel);
  }
  showBrowserButtons(view);
}

void createFixtureIfNeeded() {
  MODDABLE(createFixtureIfNeeded);
  SeasonView& view = seasonView();
  const Index fixture = view.visibleFixture;
  // A panel that is in the map is not built again, so new results show in it only after its entry
  // has been removed.
  if (fixture >= season().fixtures.size() || view.fixturePanels.contains(fixture)) return;
  builtSeasonView("createFixtureIfNeeded");
  SeasonTab& tab = seasonTab(TabMark::matches);
  // A screen whose building failed half-way has no content there.
  if (!rkActorExists(tab.contentID)) {
    throw ScriptError(
        "createFixtureIfNeeded: the tab Matches of the season screen has not been built");
  }
  createFixtureNavigationOnce(tab);
  // The right side runs before the map gets its entry. If building throws, no empty panel stays
  // behind that would pass for a finished one at the next call.
  view.fixturePanels[fixture] = createFixturePanel(tab.contentID, fixture);
}

void createFixtureNavigationOnce(SeasonTab& tab) {
  MODDABLE(createFixtureNavigationOnce, tab);
  // The navigation is put into tab.frontID, so children there mean that it exists already.
  if (rkGetChildrenCount(tab.frontID) > 0) return;
  addScrollButtonsToTab(tab);

  const std::string previous = "< " + tr("Previous", "fixture");
  const std::string current = tr("Current", "fixture");
  const std::string next = tr("Next", "fixture") + " >";
  double width = 0;
  // The widest label sets the minimum width for the three buttons, so they come out alike in any
  // language.
  for (const std::string& label : {previous, current, next}) {
    width = std::max(width, measureText(fonts::main, label).w + buttonPadding);
  }
  const auto add = [&](std::string_view label, EventHandler onClick, double x, Align align) {
    return createTextButton(tab.frontID, label, std::move(onClick),
                            {.at = {x, stripMiddle},
                             .align = align,
                             .minWidth = width,
                             .skin = skins::orange,
                             .fixed = true})
        .id;
  };

  constexpr double reach = 660;  // As far as the rows of games.
  SeasonView& view = seasonView();
  view.btnFixturePrev = add(previous, onButtonFixturePrevious, -reach, Align::left);
  view.btnFixtureCurr = add(current, onButtonFixtureCurrent, 0, Align::centre);
  view.btnFixtureNext = add(next, onButtonFixtureNext, reach, Align::right);
  view.btnFixturePrevIcon =
      addKeyHint(tab.frontID, KeyAction::discardPile, {-reach, stripMiddle}, Align::left);
  view.btnFixtureNextIcon =
      addKeyHint(tab.frontID, KeyAction::drawPile, {reach, stripMiddle}, Align::right);
  showBrowserButtons(view);

  linkLeftToRight({view.btnFixturePrev, view.btnFixtureCurr, view.btnFixtureNext});
  setLink(view.btnFixturePrev, Direction::up, tab.buttonID);
  setLink(view.btnFixtureNext, Direction::up, tab.buttonID);
  // The way into the tab is the middle button, for the other two can be hidden at the first and
  // the last fixture.
  tab.topElement = view.btnFixtureCurr;
}

void addPlayButtonToTab(SeasonTab& tab) {
  MODDABLE(addPlayButtonToTab, tab);
  const std::string label =
      seasonView().isSeasonOver ? tr("Show games", "list of matches") : tr("Play next game");
  tab.topElement = createTextButton(tab.frontID, label, onButtonNextGame,
                                    {.at = {stripReach, stripMiddle},
                                     .align = Align::right,
                                     .minWidth = 200,
                                     .padding = buttonPadding,
                                     .fixed = true})
                       .id;
}

void stepVisibleFixture(int direction) {
  const bool forwards = direction > 0;
  const ActorId button = forwards ? seasonView().btnFixtureNext : seasonView().btnFixturePrev;
  // A hidden button means that there is no fixture in that direction.
  if (!rkIsVisible(button)) return;
  // The focus is set before the handler runs, because the handler may move it on. Stepping from
  // fixture 3 to 4 of five (counted from 0) focuses "Next", which then disappears, and
  // onButtonFixtureNext hands the focus to "Current".
  setInputFocus(button, true);
  (forwards ? onButtonFixtureNext : onButtonFixturePrevious)(keyboardClick(button));
}

void onButtonMatches(const PointerEvent& click) {
  MODDABLE(onButtonMatches, click);
  showFixture(seasonView().visibleFixture);
  showTabMarked(TabMark::matches, true);
}

void onButtonNextGame(const PointerEvent& click) {
  MODDABLE(onButtonNextGame, click);
  // Comes first, since it creates the navigation whose middle button gets the focus below.
  showFixture(season().currentFixture);
  showTabMarked(TabMark::matches, click.actor != noActor);
  setInputFocus(seasonView().btnFixtureCurr, click.isKeyboard);
}

void onButtonFixtureCurrent(const PointerEvent& click) {
  MODDABLE(onButtonFixtureCurrent, click);
  showFixture(season().currentFixture);
}

void onButtonFixtureNext(const PointerEvent& click) {
  MODDABLE(onButtonFixtureNext, click);
  const SeasonView& view = seasonView();
  if (!hasFixtureAfter(view.visibleFixture)) return;
  showFixture(view.visibleFixture + 1);
  // view is a reference, so this already sees the new index. At the last fixture the pressed
  // button has just been hidden and must not keep the focus.
  if (!hasFixtureAfter(view.visibleFixture)) setInputFocus(view.btnFixtureCurr, click.isKeyboard);
}

void onButtonFixturePrevious(const PointerEvent& click) {
  MODDABLE(onButtonFixturePrevious, click);
  const SeasonView& view = seasonView();
  if (view.visibleFixture == 0) return;
  showFixture(view.visibleFixture - 1);
  if (view.visibleFixture == 0) setInputFocus(view.btnFixtureCurr, click.isKeyboard);
}

}  // namespace marrowick
