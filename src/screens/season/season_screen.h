// The hub of a campaign: standings, bracket, top players and matches, each on a tab. It is built
// anew when a campaign begins or is loaded, and after every result.

#pragma once

#include "engine/input/key_action.h"
#include "screens/season/season_view.h"

namespace marrowick {

/// Builds the screen and shows it, with the focus on its first tab.
void beginSeason(bool isKeyboard);

/// Leaves it on its first tab, and neither shows nor hides it.
void createSeasonScreen(bool isSeasonOver);
void createSeasonScreenTabs(ActorId root, SeasonView& view);
/// With the keys. The caller sets the focus.
void showSeasonScreen();

/// Advances the campaign and shows the results on the Matches tab. Answers the human teams that
/// are still in; when there is none, the victory or the defeat screen follows.
std::vector<Index> simulateAllGames(bool roundDone, bool isKeyboard);

void onKeyDownSeason(KeyAction action);

}  // namespace marrowick
