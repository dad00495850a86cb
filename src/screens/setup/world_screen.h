// The map on which a campaign, or a visit to the team editor, begins with the choice of a region.
// It is built once and kept.

#pragma once

#include <optional>

#include "engine/input/event_handlers.h"
#include "engine/input/key_action.h"
#include "engine/screens.h"
#include "season/setup/regions.h"

namespace marrowick {

/// One of the map's buttons, "<" among them.
struct RegionButton {
  int n = 0;                     ///< Its place in the list, from 1.
  std::optional<Region> region;  ///< None for "<".
  Rectangle rect;                ///< The centre, and the size that the label has made it.
  std::string np;
  ActorId actorID;
};

struct WorldView : ScreenView {
  ActorId zoom;                       ///< Holds everything.
  std::vector<RegionButton> buttons;  ///< "<" first.
  ActorId buttonNA;
  ActorId buttonCustom;
  ActorId previousInputFocus;  ///< The menu's entry that led here.
};

WorldView& worldView();

ActorId createWorldScreen();
void showWorldScreen(bool isTeamEditor, bool isKeyboard);
/// From a later step: at once, without the zoom.
void returnToWorldScreen(bool isKeyboard);
void cancelWorldScreen();

void onButtonSelectedRegion(const PointerEvent& click);
void onKeyDownWorldMap(KeyAction action);

void describe(Fields<RegionButton>& fields);
void describe(Fields<WorldView>& fields);

}  // namespace marrowick
