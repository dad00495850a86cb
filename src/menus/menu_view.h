// What the menu screen remembers, beside its tree of items.

#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/screens.h"
#include "widgets/screen.h"

namespace marrowick {

struct VersionText {
  ActorId actorID;
  double width = 0;
  double height = 0;
};

/// The two texts that tell what came of activating the mods.
struct ModLoadingResult {
  ActorId title;
  ActorId details;
};

struct MenuView : ScreenView {
  VersionText versionText;
  ActorId iconLayer;
  ActorId logo;
  ActorId dunker;
  ActorId dribbler;

  WayBack wayBack;  ///< From the settings to the screen that they cover.

  ActorId creditsPanel;  ///< The part that scrolls.
  ActorId credits;
  double creditsH = 0;

  ActorId modWorkshopStatusLabelID;
  std::map<ActorId, ModLoadingResult> modLoadingResult;  ///< By the panel that shows it.
};

MenuView& menuView();

void describe(Fields<VersionText>& fields);
void describe(Fields<ModLoadingResult>& fields);
void describe(Fields<MenuView>& fields);

}  // namespace marrowick
