/*
 * Keeps the one record of the season screen, finds tabs in it and describes its types to scripts.
 * The view lives in the engine and is reached through `seasonView`, so the operations of the
 * different tabs share one state. Scripts can change that state, so lookups are checked:
 * `getSeasonScreenTab` answers empty for a missing tab, while `seasonTab`, `builtSeasonView` and
 * `shownTab` throw a `ScriptError` that says what is lacking.
 */
#include "screens/season/season_view.h"

#include <fmt/core.h>

#include "core/lists.h"
#include "core/scripting/moddable.h"
#include "engine/engine.h"
#include "season/season.h"

namespace marrowick {

// A rebuild assigns a new value to this same object, so this reference outlasts it, but references
// to the tabs and fixture panels inside should not be kept across one.
SeasonView& seasonView() {
  return engine().screens.view<SeasonView>(ScreenId::season);
}

// A view without tabs counts as not built; `operation` serves only to name the caller in the
// message.
SeasonView& builtSeasonView(std::string_view operation) {
  SeasonView& view = seasonView();
  if (view.tabs.empty()) {
    throw ScriptError(fmt::format("{}: the season screen has not been built", operation));
  }
  return view;
}

// Index and tab are either both set or both empty. If two tabs carry the same mark, the first is
// found.
FoundTab getSeasonScreenTab(TabMark mark) {
  MODDABLE(getSeasonScreenTab, mark);
  const auto& tabs = seasonView().tabs;
  const auto found = std::ranges::find(tabs, mark, &SeasonTab::mark);
  if (found == tabs.end()) return {};
  return {Index(found - tabs.begin()), *found};
}

SeasonTab& seasonTab(TabMark mark) {
  const FoundTab found = getSeasonScreenTab(mark);
  // A script may have taken the tab away.
  if (!found.tab)
    throw ScriptError(fmt::format("the season screen has no tab {}", toValue(mark).toString()));
  return *found.tab;
}

// Content 900 high can scroll by 200. At 700 or less the difference is not positive, and the
// answer is 0.
double scrollBottomFor(double contentHeight) {
  constexpr double visibleHeight = 700;
  return std::max(contentHeight - visibleHeight, 0.0);
}

void describe(Enumerators<TabMark>& marks) {
  marks.asText();
  marks.add("Standings", TabMark::standings);
  marks.add("Bracket", TabMark::bracket);
  marks.add("Stats", TabMark::stats);
  marks.add("Matches", TabMark::matches);
}

void describe(Fields<SeasonTab>& fields) {
  fields.add("mark", &SeasonTab::mark);
  fields.add("buttonID", &SeasonTab::buttonID);
  fields.add("gfxID", &SeasonTab::gfxID);
  fields.add("frontID", &SeasonTab::frontID);
  fields.add("contentID", &SeasonTab::contentID);
  fields.add("scrollBottom", &SeasonTab::scrollBottom);
  fields.add("topElement", &SeasonTab::topElement);
  fields.add("panels", &SeasonTab::panels);
  fields.add("firstRowIDs", &SeasonTab::firstRowIDs);
  fields.add("buttonStatIDs", &SeasonTab::buttonStatIDs);
  fields.add("buttonBackIDs", &SeasonTab::buttonBackIDs);
}

void describe(Fields<MatchupRow>& fields) {
  fields.add("game", &MatchupRow::game);
  fields.add("teamBoxA", &MatchupRow::teamBoxA);
  fields.add("buttonID", &MatchupRow::buttonID);
  fields.add("teamBoxH", &MatchupRow::teamBoxH);
}

void describe(Fields<FixturePanel>& fields) {
  fields.add("actorID", &FixturePanel::actorID);
  fields.add("games", &FixturePanel::games);
  fields.add("firstButtonRow", &FixturePanel::firstButtonRow);
  fields.add("scrollBottom", &FixturePanel::scrollBottom);
}

SeasonTab& SeasonView::shownTab() const {
  // Before a tab has been shown, this takes the first. The bound is checked because a script may
  // shorten `tabs` after `activeTab` was set: index 3 with three tabs left is reported as tab 4 of
  // 3.
  const Index shown = activeTab.value_or(Index());
  if (shown >= tabs.size()) {
    throw ScriptError(fmt::format("the season screen has no tab {}, for it has {}", shown.ordinal(),
                                  tabs.size()));
  }
  return *tabs[shown];
}

void describe(Fields<SeasonView>& fields) {
  fields.inherit<ScreenView>();
  fields.add("isSeasonOver", &SeasonView::isSeasonOver);
  fields.add("panel", &SeasonView::panel);
  fields.add("tabs", &SeasonView::tabs);
  // 0 before the first tab is shown.
  fields.add("activeTab", &SeasonView::activeTab, [](const SeasonView& view, const Value& value) {
    // Scripts count tabs from 1, so with four tabs 0 to 4 pass, and nil goes unchecked. The bound
    // is read at each assignment, for `tabs` may have changed.
    if (!value.isNil()) requireInRange(value, {0, length(view.tabs)});
  });
  fields.add("tabsLine", &SeasonView::tabsLine);
  fields.add("statProgressID", &SeasonView::statProgressID);
  fields.add("settingsButtonID", &SeasonView::settingsButtonID);
  // It follows the current fixture, which may lie past the schedule; such a fixture shows nothing.
  fields.add("visibleFixture", &SeasonView::visibleFixture, Range{1, latestGameDay});
  fields.add("fixturePanels", &SeasonView::fixturePanels);
  fields.add("btnFixturePrev", &SeasonView::btnFixturePrev);
  fields.add("btnFixtureCurr", &SeasonView::btnFixtureCurr);
  fields.add("btnFixtureNext", &SeasonView::btnFixtureNext);
  fields.add("btnFixturePrevIcon", &SeasonView::btnFixturePrevIcon);
  fields.add("btnFixtureNextIcon", &SeasonView::btnFixtureNextIcon);
}

void describe(Fields<FoundTab>& fields) {
  fields.spread();
  fields.add("index", &FoundTab::index);
  fields.add("tab", &FoundTab::tab);
}

}  // namespace marrowick
