// What all screens do alike: they are emptied and rebuilt, raised or slid in, given the input, and
// put away again.
//
//   const ActorId root = resetScreen(ScreenId::cup, {.backdrop = "court"});
//   ...
//   slideIn(root, offscreen::above);
//   takeInput(firstButton, backOnlyKeys(onButtonBack), isKeyboard);

#pragma once

#include <string_view>

#include "engine/input/event_handlers.h"
#include "engine/input/key_action.h"
#include "engine/scene/transitions.h"
#include "engine/screens.h"
#include "widgets/picture.h"

namespace marrowick {

ActorId screenRoot(ScreenId screen);

struct ScreenSetup {
  std::string_view backdrop;  ///< The root's own picture, if it has one.
  EventHandler onMouseWheel;
};

/// Removes the screen's actors and their links, and has its root keep the pointer from the screens
/// below. Answers the root.
ActorId resetScreen(ScreenId screen, const ScreenSetup& setup = {});

/// A layer that keeps the pointer from all that its parent held before.
ActorId createModalLayer(ActorId parent, std::string_view name);

/// Where a root is just out of sight.
namespace offscreen {
inline constexpr Point left{-backdropSize.w, 0};
inline constexpr Point right{backdropSize.w, 0};
inline constexpr Point above{0, -backdropSize.h};
inline constexpr Point below{0, backdropSize.h};
}  // namespace offscreen

// These take any root or panel. Each drops what was queued on that actor's own list, and plays
// beside the main sequence.

/// How a screen that has been built comes into view. Scripts see whether it slides in.
enum class Entrance { inPlace, slidingIn };

/// Shows it on top, in its place.
void raiseScreen(ActorId root);
void slideIn(ActorId root, Point from, Tween tween = {0.4, Interpolation::easeOutBack});

/// Hides it and sends it to the bottom.
void hideScreen(ActorId root);
void slideOut(ActorId root, Point to, Tween tween = {0.4, Interpolation::easeInOutBack});
/// Leaves it the time that the next screen needs to cover it.
void hideScreenOnceCovered(ActorId root);

/// Gives the keys to `keyDown`, and the focus to `focus` unless that is none.
void takeInput(ActorId focus, KeyHandler keyDown, bool isKeyboard);

/// The keys of a screen whose only shortcut is Esc or B, which click `goBack`.
KeyHandler backOnlyKeys(EventHandler goBack);

/// What a screen that opens over another found, and puts back when it closes.
struct WayBack {
  ActorId focusBeforeEntry;
  KeyHandler handlerBeforeEntry;

  static WayBack fromHere();

  /// Gives the keys back, and the focus too if its actor still exists and has links. Answers
  /// whether it did.
  bool restore(bool isKeyboard) const;
};

void describe(Fields<WayBack>& fields);
void describe(Enumerators<Entrance>& entrances);

}  // namespace marrowick
