// What a toggle row of the settings does when its value changes: the choice takes effect, and is
// saved.

#pragma once

#include <functional>

#include "engine/audio.h"
#include "widgets/menu/menu_item.h"

namespace marrowick {

using ValueHandler = std::function<void(MenuItem& row)>;

ValueHandler onMenuAudioTrackVolume(AudioTrack track);
void onMenuAnimationSpeed(const MenuItem& row);
void onMenuAutoplaySpeed(const MenuItem& row);
void onMenuSlowdown(const MenuItem& row);
void onMenuAutoConfirmOneCard(const MenuItem& row);
void onMenuShowPlayerPositionInRankings(const MenuItem& row);
void onMenuShowPlayerNamesOnCards(const MenuItem& row);
void onMenuSecondsPerMove(const MenuItem& row);
void onMenuScrollUsingButtons(const MenuItem& row);

// The touch interface has no rows for these.
void onMenuChangeFPS(const MenuItem& row);
void onMenuChangeScreenshake(const MenuItem& row);
/// The row's values run from -500 upwards.
void onMenuWheelSpeed(const MenuItem& row);
void onMenuPointer(const MenuItem& row);
void onMenuChangeSteamUserVisible(const MenuItem& row);
void onMenuLeftClickEndTurn(const MenuItem& row);
void onMenuLogLevel(const MenuItem& row);

}  // namespace marrowick
