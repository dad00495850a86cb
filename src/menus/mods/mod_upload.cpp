/*
 * Builds the page from which a local mod is uploaded, and keeps its status text current. The mod
 * row stores its position in the engine's modCurrentZeroBased, and the upload and the status query
 * both turn that index back into a folder through chosenFolder. Messages go through
 * updateModStatusLabel to an actor that showDisclaimer creates when the page is prepared.
 */
#include "menus/mods/mod_upload.h"

#include "core/lists.h"
#include "core/log.h"
#include "core/scripting/moddable.h"
#include "core/translate.h"
#include "engine/engine.h"
#include "engine/scene/actors.h"
#include "engine/services/desktop.h"
#include "engine/services/mods.h"
#include "menus/menu_view.h"
#include "menus/mods/mod_report.h"
#include "widgets/menu/menu_actions.h"
#include "widgets/web_link.h"

namespace marrowick {
namespace {

// Compared with a mod's folder, not with the name that the row shows.
constexpr std::string_view exampleFolder = "example";
constexpr double statusTop = 150;

std::optional<std::string> chosenFolder() {
  const int chosen = engine().modCurrentZeroBased;
  // With no local mods even index 0 is out of range, so callers get nothing instead of reading
  // past the list.
  if (chosen < 0 || chosen >= length(engine().modsLocal)) return std::nullopt;
  return engine().modsLocal[chosen].shortDir;
}

void onSelectMod(const MenuItem& row) {
  engine().modCurrentZeroBased = row.value;
  onModStatusUpdate();
}

void onUpload() {
  const std::optional<std::string> folder = chosenFolder();
  if (!folder) return updateModStatusLabel(tr("There is no local mod to upload."));
  if (folder == exampleFolder) {
    return updateModStatusLabel(
        tr("Cannot upload EXAMPLE mod. Create your copy in a separate directory."));
  }
  rkLog("Uploading mod:", *folder);
  updateModStatusLabel(tr("Starting upload process..."));
  rkModUpload(*folder);
}

void showDisclaimer(MenuItem&, ActorId panel) {
  // The id has to be stored first, because updateModStatusLabel reads it back to find where to
  // write.
  menuView().modWorkshopStatusLabelID = rkCreateActor(panel, "mod upload status");
  updateModStatusLabel(
      tr("By submitting your mod, you agree to:\n"
         "- allow Pellavoss to show it in any materials promoting the game\n"
         "- allow players to post videos or screenshots of your mod online (ex. on YouTube)\n"
         "- the Steam Workshop terms of service (button on top of this screen)"));
}

}  // namespace

MenuItemPtr workshopPageItem(std::string label, std::string_view linkName, bool minimize) {
  // The link is looked up when the item is built, and the click uses that stored copy.
  const auto open = [link = findWebLink(linkName), minimize] {
    rkOpenWebsite(link.address, link.digest, minimize);
  };
  return menuItem({.label = std::move(label), .onClick = open, .hint = getSteamOpenHint()});
}

ButtonTooltip getSteamOpenHint() {
  MODDABLE(getSteamOpenHint);
  return {"Steam", tr("If Steam overlay is enabled, it should open on top of game window. If the "
                      "game is full screen you might need to switch manually.")};
}

MenuItemPtr getUploadNode() {
  return menuItem({.label = tr("Upload your mods to Steam"),
                   .prepare = showDisclaimer,
                   .items = getUploadModsMenu()});
}

MenuItems getUploadModsMenu() {
  MODDABLE(getUploadModsMenu);
  engine().modCurrentZeroBased = 0;
  std::vector<std::string> names;
  // Same order as modsLocal, since the row's value is later used as an index into that list.
  for (const LocalMod& mod : engine().modsLocal) names.push_back(mod.name);
  return {workshopPageItem(tr("Steam Workshop Terms of Service"), "workshop terms", true),
          menuItem({.label = tr("Select mod", "select mod for a list"),
                    .values = names,
                    .wrap = true,
                    .onValueChange = onSelectMod}),
          menuItem({.label = tr("Upload now", "imperative"), .onClick = onUpload}), backItem()};
}

void updateModStatusLabel(std::string_view text) {
  MODDABLE(updateModStatusLabel, text);
  const ActorId label = menuView().modWorkshopStatusLabelID;
  // Without a live label, for instance before the page was first prepared, the text is dropped.
  if (rkActorExists(label)) setTextBlock(label, text, statusTop);
}

void onModStatusUpdate() {
  MODDABLE(onModStatusUpdate);
  if (const auto folder = chosenFolder()) updateModStatusLabel(rkModGetWorkshopStatus(*folder));
}

}  // namespace marrowick
