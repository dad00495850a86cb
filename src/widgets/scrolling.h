// Content that is taller than the screen lies in one layer, whose y runs from 0 at the content's
// top to minus `extraContent` at its bottom. A move past either end springs back.

#pragma once

#include "engine/input/event_handlers.h"

namespace marrowick {

/// Scrolls by `amount.y`, or by `amount.x` when that is not 0. A positive amount leads to the top.
void scrollView(Point amount, double scrollSpeed, double extraContent, ActorId layer);

/// What a screen's wheel handler does.
void scrollByWheel(const PointerEvent& wheel, double extraContent, ActorId layer);

/// The heights, in the layer's parent, between which a focused row is kept.
struct ScrollWindow {
  double top = 0;
  double bottom = 0;
};

/// Scrolls just far enough to bring the layer's own height `y` into the window.
void scrollIntoView(double y, ScrollWindow window, double extraContent, ActorId layer);

/// At once, ending any scroll that is under way.
void scrollToTop(ActorId layer);

/// The up and down buttons of the touch interface, unless the player scrolls by swiping. They send
/// their steps to the wheel handler of `panel`.
void createScrollButtons(ActorId parent, ActorId panel, double ypos);

}  // namespace marrowick
