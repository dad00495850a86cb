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

struct ListedMod {
  std::string name;
  std::string uid;
  bool isSteam = false;
  bool enabled = true;
};

/// A mod that the player may upload.
struct LocalMod {
  std::string name;
  std::string shortDir;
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
  ActorId steamUsernameLabel;

  ActorId creditsPanel;  ///< The part that scrolls.
  ActorId credits;
  double creditsH = 0;

  std::vector<ListedMod> mods;  ///< In the engine's order.
  std::vector<LocalMod> modsLocal;
  int modCurrentZeroBased = 0;  ///< The local mod that is chosen for upload.
  ActorId modWorkshopStatusLabelID;
  std::map<ActorId, ModLoadingResult> modLoadingResults;  ///< By the panel that shows them.
};

MenuView& menuView();

void describe(Fields<VersionText>& fields);
void describe(Fields<ListedMod>& fields);
void describe(Fields<LocalMod>& fields);
void describe(Fields<ModLoadingResult>& fields);
void describe(Fields<MenuView>& fields);

}  // namespace marrowick
