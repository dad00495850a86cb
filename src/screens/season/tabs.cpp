/*
 * Switches the season screen from one tab to another and builds the pieces that tabs share:
 * content layer, title, scroll buttons and key hints. `showTab` relinks the focus, raises the
 * chosen tab, then slides the old content out on one side while the new one enters from the other.
 * `SeasonView` holds the state between calls, above all `activeTab`, from which the next switch
 * takes its direction. Scrolling by wheel or focus uses the shown tab's `scrollBottom`.
 */
#include "screens/season/tabs.h"

#include <fmt/core.h>

#include "core/scripting/moddable.h"
#include "engine/input/links.h"
#include "engine/input/pointer.h"
#include "engine/scene/actors.h"
#include "engine/scene/transitions.h"
#include "widgets/key_icons.h"
#include "widgets/label.h"
#include "widgets/picture.h"
#include "widgets/screen.h"

namespace marrowick {
namespace {

constexpr double slideSeconds = 0.2;
constexpr double tabBehindDrop = 5;

void slideContentIn(ActorId content, Point from, double seconds) {
  rkSetVisible(content, true);
  rkSetPosition(content, from);
  actorTransitionWithClear(content, [=] { rkMoveTo({}, {seconds, Interpolation::sinOut}); });
}

// The content stays visible while it moves; hiding it is part of the transition and follows the
// move.
void slideContentOut(ActorId content, Point to, double seconds) {
  actorTransitionWithClear(content, [=] {
    rkMoveTo(to, {seconds, Interpolation::sinIn});
    rkTransitionVisible(false);
  });
}

/// Down from any tab leads into the chosen one, and up from there back to its own button.
void linkTabsTo(const SeasonView& view, const SeasonTab& chosen) {
  if (!chosen.topElement) return;
  linkTopToBottom({view.settingsButtonID, chosen.topElement});
  for (const auto& tab : view.tabs) linkTopToBottom({tab->buttonID, chosen.topElement});
  // Repeats a link of the loop on purpose: each call also sets the way up from `topElement`, and
  // the last one wins.
  linkTopToBottom({chosen.buttonID, chosen.topElement});
}

void bringTabToFront(const SeasonView& view, const SeasonTab& chosen) {
  // The smallest y is the raised height, so repeated switches do not drift: tabs at 10, 15 and 15
  // give 10 again, and the others go to 15.
  double top = rkGetPosition(chosen.gfxID).y;
  for (const auto& tab : view.tabs) top = std::min(top, rkGetPosition(tab->gfxID).y);
  for (const auto& tab : view.tabs) {
    const bool isChosen = tab.get() == &chosen;
    rkSetPosition(tab->gfxID, {rkGetPosition(tab->gfxID).x, isChosen ? top : top + tabBehindDrop});
    rkSetVisible(tab->frontID, isChosen);
  }
  // Each actor is put above the one before it, so the chosen tab covers the line, and the line
  // covers the strip.
  for (const ActorId actor : {chosen.frontID, view.tabsLine, chosen.gfxID, view.statProgressID}) {
    rkStackInstant(actor, toTop);
  }
}

}  // namespace

void showTab(SeasonView& view, bool anim, Index tabIndex) {
  MODDABLE(showTab, view, anim, tabIndex);
  // Checked before anything changes, so a bad index leaves the shown tab as it was.
  if (tabIndex >= view.tabs.size()) {
    throw ScriptError(fmt::format("showTab: there is no tab {}, for the season screen has {}",
                                  tabIndex.ordinal(), view.tabs.size()));
  }
  const SeasonTab& chosen = *view.tabs[tabIndex];
  clearTooltips();
  scrollToTop(view.panel);
  linkTabsTo(view, chosen);
  bringTabToFront(view, chosen);

  const double seconds = anim ? slideSeconds : 0;
  // From tab 2 to tab 1 the new content enters from the left. On the first call there is no active
  // tab, and it enters from the right.
  const bool goesLeft = view.activeTab && tabIndex < *view.activeTab;
  if (view.activeTab && view.activeTab != tabIndex) {
    slideContentOut(view.shownTab().contentID, goesLeft ? offscreen::right : offscreen::left,
                    seconds);
  }
  slideContentIn(chosen.contentID, goesLeft ? offscreen::left : offscreen::right, seconds);
  // Set last, because the direction and the outgoing content depend on the old value.
  view.activeTab = tabIndex;
}

void showTabMarked(TabMark mark, bool anim) {
  if (const auto index = getSeasonScreenTab(mark).index) showTab(seasonView(), anim, *index);
}

ActorId createTabContent(ActorId scrollPanel, SeasonTab& tab) {
  tab.contentID = createLayer(scrollPanel, "tab content");
  rkSetVisible(tab.contentID, false);
  return tab.contentID;
}

void addScrollButtonsToTab(const SeasonTab& tab) {
  constexpr double upButtonY = -80;
  createScrollButtons(tab.frontID, seasonView().actorID, upButtonY);
}

void addTitleToTab(const SeasonTab& tab, std::string_view title) {
  MODDABLE(addTitleToTab, tab, title);
  createLabel(tab.frontID, title,
              {.font = fonts::sixty,
               .at = {-stripReach, stripMiddle},
               .anchor = VerticalAlign::middle,
               .maxWidth = 1200});
}

ActorId addKeyHint(ActorId parent, KeyAction key, Point edge, Align side) {
  const KeyIcons icons = createKeyIcons(parent, key);
  // Icons 50 wide go to -80 on the left, so that they end 30 short of the edge.
  const double x = side == Align::left ? -keyHintGap - icons.size.w : keyHintGap;
  rkSetPosition(icons.holder, edge + Point{x, -icons.size.h / 2});
  return icons.holder;
}

void onMouseWheelSeasonScreen(const PointerEvent& wheel) {
  MODDABLE(onMouseWheelSeasonScreen, wheel);
  const SeasonView& view = builtSeasonView("onMouseWheelSeasonScreen");
  scrollByWheel(wheel, view.shownTab().scrollBottom, view.panel);
}

void followFocus(const PointerEvent& hover, double y, ScrollWindow window) {
  if (!hover.other) return;
  scrollIntoView(y, window, seasonView().shownTab().scrollBottom, seasonView().panel);
}

}  // namespace marrowick
