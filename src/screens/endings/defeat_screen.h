// The panel, over the season screen, that tells human teams they are out. It is final when no human
// team is left; otherwise the campaign goes on for the others.

#pragma once

#include "core/scripting/described.h"

namespace marrowick {

/// Scripts see whether the defeat is final.
enum class Defeat { othersPlayOn, final };

/// Once the animations that are queued have played, and without the music of a break.
void showDefeatScreenDelayed(Defeat defeat, bool isKeyboard);

void createDefeatScreen(Defeat defeat, bool isKeyboard);

void describe(Enumerators<Defeat>& defeats);

}  // namespace marrowick
