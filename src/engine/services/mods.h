// Listing, loading and uploading mods. News of an upload goes to the `onStatusUpdate` of
// `current<Mods>()`.

#pragma once

#include <optional>

#include "engine/forward.h"
#include "platform/services/mods.h"

namespace marrowick {

/// Scripts get `ok`, and then either `count` or `error`.
struct ModSearch {
  Flag ok;
  int count = 0;
  std::string error;
};

struct ModInfo {
  Flag ok;
  std::string name;
  Flag isSteam;
  std::string uniqueID;
  std::string description;
  std::string fullPath;
  std::string shortDir;
};

struct ModLoading {
  Flag ok;
  std::optional<std::string> error;
};

FORWARD(rkModsInit, Mods::clear);
FORWARD(rkModUpload, Mods::upload);
FORWARD(rkModGetWorkshopStatus, Mods::workshopStatus);

/// Searches for mods; it runs none of them.
ModSearch rkModsLoad();

// For scripts too, `index` counts from 0, in the order of the last search.
ModInfo rkModInfo(int index);
ModLoading rkModLoad(int index);

void describe(Fields<ModSearch>& fields);
void describe(Fields<ModInfo>& fields);
void describe(Fields<ModLoading>& fields);

}  // namespace marrowick
