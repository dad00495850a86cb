// Puts events in SDL's queue, as the system would. Positions are in window pixels.

#pragma once

#include <string_view>

#include "core/geometry.h"

namespace marrowick {

enum class MouseButton { left, right };
enum class Touch { down, move, up };

void sendMouseMove(Point pixel);
void sendMouseButton(MouseButton button, bool down, Point pixel);
void sendWheel(int notchesUp);
void sendTouch(Touch phase, Point pixel);

/// With the text that the key types, if it has one.
void sendKey(std::string_view key, bool isRepeat = false);
void sendText(std::string_view text);

}  // namespace marrowick
