// The panel, over the season screen, that tells human teams they are out. It is final when no human
// team is left; otherwise the campaign goes on for the others.

#pragma once

namespace marrowick {

/// Once the animations that are queued have played, and without the music of a break.
void showDefeatScreenDelayed(bool isFinal, bool isKeyboard);

void createDefeatScreen(bool isFinal, bool isKeyboard);

}  // namespace marrowick
