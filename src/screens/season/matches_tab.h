// The Matches tab, which leafs through the fixtures, and the button that leads to it from the
// other tabs.

#pragma once

#include "engine/input/event_handlers.h"
#include "screens/season/season_view.h"

namespace marrowick {

void showFixture(Index index);
void createFixtureIfNeeded();
void createFixtureNavigationOnce(SeasonTab& tab);

/// "Play next game", or "Show games" once the season is over.
void addPlayButtonToTab(SeasonTab& tab);

/// Focuses and presses "Previous" or "Next", if it is there.
void stepVisibleFixture(int direction);

void onButtonMatches(const PointerEvent& click);
void onButtonNextGame(const PointerEvent& click);
void onButtonFixtureCurrent(const PointerEvent& click);
void onButtonFixtureNext(const PointerEvent& click);
void onButtonFixturePrevious(const PointerEvent& click);

}  // namespace marrowick
