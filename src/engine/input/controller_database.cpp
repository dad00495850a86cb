/*
 * Builds and keeps the table of controller records, keyed by GUID, that the input code consults.
 * loadControllerMappings fills in the links from the database rows for this platform, and
 * loadControllerSettings then lays the player's stored values over them; that order matters,
 * because reading a row replaces the whole record. matchController finds a record for a connected
 * device and may add a copy under its GUID. saveController writes the player's part back in the
 * same layout that the loader reads.
 */
#include "engine/input/controller_database.h"

#include <algorithm>

#include "core/installed.h"
#include "core/lists.h"
#include "core/log.h"
#include "core/scripting/dump.h"
#include "core/scripting/script_form.h"
#include "core/text.h"
#include "engine/input/controller_mapping.h"
#include "engine/input/controllers.h"
#include "engine/services/desktop.h"
#include "engine/storage/storage.h"
#include "engine/storage/text_files.h"

namespace marrowick {
namespace {

constexpr std::string_view platformField = "platform";

// The keys of the settings.
constexpr std::string_view controllersKey = "controllers";
// These short keys are the stored format: changing one makes settings saved earlier unreadable.
constexpr std::string_view stickKey = "ss";
constexpr std::string_view triggerKey = "ts";
constexpr std::string_view glyphsKey = "gfx";
constexpr std::string_view codesKey = "codes";

// The order must follow IconStyle, because the code casts between a position here and the
// enumerator: index 1 is both "ns" and IconStyle::nintendo.
constexpr std::array<std::string_view, 5> iconFolders{"xbox", "ns", "ps5", "ps4", "deck"};

/// A row is a GUID, a name, and pairs such as "a:b0".
void readDatabaseRow(const std::vector<std::string>& row, std::string_view platform) {
  // Also guards subspan(2) below, which needs at least two columns.
  if (row.size() < 2) return;
  const std::string& guid = row[0];
  std::map<std::string, std::string> roles;
  for (const std::string& field : std::span(row).subspan(2)) {
    const std::vector<std::string> pair = splitString(field, ":");
    // Drops fields that are not a pair, such as the empty one after a trailing comma, and keeps
    // the rest of the row.
    if (pair.size() != 2) continue;
    if (pair[0] == platformField) {
      // The platform is stored under its own name, but the other pairs are turned round: "a:b0"
      // becomes roles["b0"] = "a", ready for lookup by input.
      roles[pair[0]] = pair[1];
    } else if (!roles.emplace(pair[1], pair[0]).second) {
      rkLog("NOTICE: Skip", guid, "because of duplicate", pair[1] + ".", row[1]);
      // One input with two roles, as in "a:b0" and "b:b0", discards the whole row, not just the
      // second pair.
      return;
    }
  }
  const auto rowPlatform = roles.find(std::string(platformField));
  if (rowPlatform == roles.end()) {
    rkLog("ERROR: No platform set for", guid);
  } else if (rowPlatform->second == platform) {
    // Assigns a fresh record, so codes, sensitivities and glyphs already held for this GUID are
    // lost.
    controllers()[guid] = {.links = std::move(roles)};
  }
}

// Expects the controller's stored object to be the current one. A setting that is not stored
// leaves the record's value alone.
void readStoredController(Controller& controller) {
  if (rkStoredInt(stickKey)) controller.stickSens = rkStoredInt(stickKey, 0);
  if (rkStoredInt(triggerKey)) controller.triggerSens = rkStoredInt(triggerKey, 0);
  if (const auto glyphs = rkStoredString(glyphsKey)) controller.gfx = glyphs;
  if (!rkStorageHasKey(codesKey)) return;
  if (!controller.codes) controller.codes.emplace();
  for (const auto& [key, action] : storageLoadPairs(codesKey)) {
    // The bindings are stored with their codes as text; a key that is not an integer is skipped.
    if (const std::optional<int> code = parseInt(key))
      (*controller.codes)[*code] = action.toString();
  }
}

// The GUID is tested before the name, and the first telltale word found decides. "Sony DualSense"
// gives ps5, because "DualSense" stands before "Sony" in the list.
IconStyle guessIconStyle(std::string_view guid, std::string_view name) {
  constexpr std::string_view steamDeckGuid = "0300a8b25e0400008e02000001007200";
  constexpr std::pair<std::string_view, IconStyle> telltaleWords[] = {
      {"Nintendo", IconStyle::nintendo}, {"Joy-Con", IconStyle::nintendo},
      {"PS5", IconStyle::ps5},           {"DualSense", IconStyle::ps5},
      {"PS4", IconStyle::ps4},           {"PS3", IconStyle::ps4},
      {"DualShock", IconStyle::ps4},     {"PlayStation", IconStyle::ps4},
      {"Sony", IconStyle::ps4},          {"Steam Deck", IconStyle::steamDeck},
  };
  if (isMatchingGUID(guid, steamDeckGuid)) return IconStyle::steamDeck;
  for (const auto& [word, style] : telltaleWords) {
    if (contains(name, word)) return style;
  }
  return IconStyle::xbox;
}

}  // namespace

EXPOSE(Controllers, controllers());

Controllers& controllers() {
  return current<Controllers>();
}

bool loadControllerMappings() {
  MODDABLE(loadControllerMappings);
  const CsvFile database = rkLoadCSV(Directory::data, "wrenfold/gamecontrollerdb.txt", ",");
  if (database.count < 0) {
    rkLog("ERROR: Cannot load controller database.");
    return false;
  }
  // The database writes this platform's name differently, and readDatabaseRow compares the names
  // exactly.
  const std::string platform = rkGetPlatform() == "Mac" ? "Mac OS X" : rkGetPlatform();
  rkLog("Read", database.count, "lines");
  for (const auto& row : database.rows) readDatabaseRow(row, platform);
  return true;
}

void loadControllerSettings() {
  MODDABLE(loadControllerSettings);
  storageSettings([] {
    if (!rkStoredObjectPush(controllersKey)) return rkLog("INFO: No custom controller settings.");
    for (const std::string& guid : storedObjectKeys()) {
      // Each push needs the pop below, or the next GUID would be looked up inside this
      // controller's object.
      rkStoredObjectPush(guid);
      readStoredController(controllers()[guid]);
      rkStoragePop();
      rkLog("Loaded controller settings for", guid);
      dumpTable(toValue(controllers()[guid]));
    }
  });
}

void saveController(const std::string& guid) {
  MODDABLE(saveController, guid);
  // An unknown GUID gets an empty record here through operator[].
  const Controller controller = controllers()[guid];
  storageSettings([&] {
    pushStorageKey(controllersKey);
    pushStorageKey(guid);
    // Only members that hold a value are written. The links are not stored, since they come from
    // the database.
    if (controller.stickSens) rkStoreInt(stickKey, *controller.stickSens);
    if (controller.triggerSens) rkStoreInt(triggerKey, *controller.triggerSens);
    if (controller.gfx) rkStoreString(glyphsKey, *controller.gfx);
    if (controller.codes) {
      rkStoreObject(codesKey);
      for (const auto& [code, action] : *controller.codes) {
        rkStoreString(std::to_string(code), action);
      }
    }
    rkStorageSaveSettings();
  });
}

// Characters 4 to 7 are ignored, so "0300aaaa5e04" and "0300bbbb5e04" match.
bool isMatchingGUID(std::string_view guid1, std::string_view guid2) {
  MODDABLE(isMatchingGUID, guid1, guid2);
  constexpr std::size_t checksumStart = 4;
  constexpr std::size_t checksumEnd = 8;
  const auto tail = [=](std::string_view guid) {
    // The minimum keeps substr from throwing on a GUID shorter than eight characters.
    return guid.substr(std::min(checksumEnd, guid.size()));
  };
  return guid1.substr(0, checksumStart) == guid2.substr(0, checksumStart) &&
         tail(guid1) == tail(guid2);
}

Controller* matchController(const std::string& guid) {
  MODDABLE(matchController, guid);
  if (controllers().contains(guid)) return &controllers()[guid];

  rkLog("INFO: Trying to match GUID without CRC...");
  // Several records can match; the first in GUID order wins.
  const auto match = std::ranges::find_if(
      controllers(), [&](const auto& known) { return isMatchingGUID(guid, known.first); });
  if (match == controllers().end()) return nullptr;

  // Working on a copy leaves the matched record's glyphs as they were when the Steam Deck style is
  // set below.
  Controller copy = match->second;
  rkLog("INFO: Found match without CRC:", match->first);
  if (isRunningOnSteamDeck()) {
    const std::string name = rkGetControllerName(guid).value_or("");
    rkLog("INFO: Steam Deck controller name =", name);
    if (isXboxName(name)) {
      rkLog("INFO: Setting Steam Deck glyphs");
      copy.gfx = getIconFolder(IconStyle::steamDeck);
    }
  }
  // Storing the copy lets the next call succeed on the exact test above. Map nodes do not move, so
  // the pointer stays valid when other records are added.
  return &(controllers()[guid] = std::move(copy));
}

IconStyle getIconStyleIndex(std::string_view guid, std::string_view name) {
  MODDABLE(getIconStyleIndex, guid, name);
  const auto found = controllers().find(guid);
  if (found == controllers().end() || !found->second.gfx) return guessIconStyle(guid, name);
  // A stored style that is not in the list falls back to index 0, the Xbox glyphs.
  const std::size_t index = indexOf(iconFolders, *found->second.gfx).value_or(0);
  return static_cast<IconStyle>(index);
}

std::string getIconFolder(IconStyle style) {
  MODDABLE(getIconFolder, style);
  return std::string(iconFolders.at(static_cast<std::size_t>(style)));
}

// Scripts pass the style's index, and any other number stands for the first style.
SCRIPT_FORM(
    getIconFolder,
    [](int index) {
      const bool isStyle = index >= 0 && index < std::ssize(iconFolders);
      return getIconFolder(isStyle ? static_cast<IconStyle>(index) : IconStyle::xbox);
    },
    [](IconStyle style) { return std::tuple<int>(static_cast<int>(style)); });

void describe(Fields<Controller>& fields) {
  fields.add("links", &Controller::links);
  fields.add("codes", &Controller::codes);
  fields.add("stickSens", &Controller::stickSens);
  fields.add("triggerSens", &Controller::triggerSens);
  fields.add("gfx", &Controller::gfx);
  fields.add("name", &Controller::name);
}

// Scripts name the styles by folder, so nintendo is "ns" to them.
void describe(Enumerators<IconStyle>& styles) {
  for (std::size_t index = 0; index < iconFolders.size(); ++index) {
    styles.add(std::string(iconFolders[index]), static_cast<IconStyle>(index));
  }
}

}  // namespace marrowick
