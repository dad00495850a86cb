// What the tabs of the season screen have in common: the switch from one to another, the red strip
// that holds each one's fixed controls, and scrolling.

#pragma once

#include "engine/input/key_action.h"
#include "screens/season/season_view.h"
#include "widgets/button.h"
#include "widgets/scrolling.h"

namespace marrowick {

/// The strip below the row of tabs.
inline constexpr double stripTop = -425;
inline constexpr double stripBottom = -275;
inline constexpr double stripMiddle = (stripTop + stripBottom) / 2;
/// Its contents begin and end this far from the centre.
inline constexpr double stripReach = 850;

void showTab(SeasonView& view, bool anim, Index tabIndex);
void showTabMarked(TabMark mark, bool anim);

/// The tab's `contentID`, hidden until the tab is shown.
ActorId createTabContent(ActorId scrollPanel, SeasonTab& tab);
void addScrollButtonsToTab(const SeasonTab& tab);
void addTitleToTab(const SeasonTab& tab, std::string_view title);

/// Between a key's hint and the `edge` that it stands beside.
inline constexpr double keyHintGap = 30;

/// The hint of a key, on one `side` of `edge`. Answers its holder.
ActorId addKeyHint(ActorId parent, KeyAction key, Point edge, Align side);

void onMouseWheelSeasonScreen(const PointerEvent& wheel);

/// For the hover of a row at height `y`: follows a focus that was moved by key or controller.
void followFocus(const PointerEvent& hover, double y, ScrollWindow window);

}  // namespace marrowick
