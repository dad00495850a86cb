#include "season/progress/saves.h"

#include <fmt/core.h>

#include "core/installed.h"
#include "core/log.h"
#include "core/random.h"
#include "core/scripting/moddable.h"
#include "core/text.h"
#include "core/translate.h"
#include "engine/engine.h"
#include "engine/storage/storage.h"
#include "engine/storage/table_file.h"
#include "rules/cards/cards.h"
#include "season/progress/consistency.h"

namespace marrowick {
namespace {

constexpr int highestSeed = 2000123000;
/// For saves from before the level kept its own.
constexpr int oldPlayoffShotClock = 7;

using FieldNames = std::set<std::string>;

/// Why a file is not loaded, in words for the player.
struct Refusal {
  std::string message;
};

Refusal corruptFile() {
  return {tr("Cannot load.\nCorrupt save file.")};
}

std::string getSaveHeader(const Season& campaign) {
  std::vector<std::string> names;
  for (const Index team : getHumanTeams()) names.push_back(campaign.team(team).name);
  return fmt::format("{}\n{} [{}]\n{}", join(names, ", "), campaign.competition.title,
                     campaign.level.name, campaign.fixture(campaign.currentFixture).title);
}

void mergeTables(const Table& source, Table& target, const FieldNames& skip, int depth) {
  constexpr int deepest = 32;
  if (depth > deepest) throw ScriptError("the table contains itself");
  for (const Value& key : source.keys()) {
    const auto* name = key.getIf<std::string>();
    if (name && skip.contains(*name)) continue;
    const Value value = source.get(key);
    const Value existing = value.getIf<TablePtr>() ? target.get(key) : Value();
    if (const auto* inner = existing.getIf<TablePtr>()) {
      mergeTables(*value.asTable(), **inner, {}, depth + 1);
    } else {
      target.set(key, value);
    }
  }
}

/// What a file has no say in: whatever all copies of a card have in common, and its actors.
FieldNames getUnsavedFields(const Card& entry) {
  FieldNames names{"source",  "cardType", "drop",    "gfx",    "color", "positions",
                   "actorID", "okvirID",  "slikaID", "opisID", "costID"};
  for (const auto& [name, value] : entry.extras) {
    if (value.getIf<TablePtr>()) names.insert(name);
  }
  return names;
}

CardPtr rebuildCard(const Value& saved) {
  const Value id = saved.asTable()->get("cardID");
  if (id.isNil()) {
    const std::string name = saved.asTable()->get("name").toString();
    rkLog("ERROR: cannot find card for", name);
    throw Refusal{fmt::format("{} ({})", tr("Cannot load card.\nCorrupted save file."), name)};
  }
  Card* entry = findCardEntry(id.asString());
  if (!entry) {
    rkLog("ERROR: cannot find card", id);
    throw Refusal{
        fmt::format("{} ({})", tr("Cannot find card.\nCorrupted save file."), id.asString())};
  }
  const CardPtr card = cloneCard(*entry);
  overloadValues(saved, toValue(card), getUnsavedFields(*entry));
  return card;
}

void checkVersion(const Table& file) {
  const std::int64_t version = file.get("version").asInteger();
  if (version > saveVersion) {
    throw Refusal{tr("Cannot load.\nSave file from a newer version.\nPlease upgrade.")};
  }
  if (version < saveVersion) {
    throw Refusal{tr("Cannot load.\nIncompatible save file from an old version.")};
  }
}

Values itemsOf(const Table& list) {
  Values items(list.length());
  if (items.size() != list.keys().size()) throw ScriptError("expected a list without gaps");
  for (Index index; index < items.size(); ++index) items[index] = list.get(index.ordinal());
  return items;
}

/// The decks are taken out of the file and read by themselves, since a saved card is only what has
/// to be laid over a catalogue entry.
std::vector<Values> extractDecks(const Table& file) {
  std::vector<Values> decks;
  const Value teams = file.get("season").asTable()->get("teams");
  for (const Value& team : itemsOf(*teams.asTable())) {
    decks.push_back(itemsOf(*team.asTable()->get("deck").asTable()));
    team.asTable()->set("deck", {});
  }
  return decks;
}

SaveRecord readRecord(const Value& file) {
  checkVersion(*file.asTable());
  const std::vector<Values> decks = extractDecks(*file.asTable());
  SaveRecord record = fromValue<SaveRecord>(file, Audience::file);
  if (record.rngSeed) rkSetRandomSeed(*record.rngSeed);

  Season& campaign = record.season;
  if (campaign.competition.isFullSeason() && !campaign.level.initialShotClock) {
    campaign.level.initialShotClock = oldPlayoffShotClock;
  }
  for (Index team; team < decks.size(); ++team) {
    for (const Value& card : decks[team]) campaign.team(team).deck.push_back(rebuildCard(card));
  }
  return record;
}

/// Throws nothing but a `Refusal` for whatever the file holds.
SaveRecord readCheckedRecord(std::string_view filename) {
  const LoadedTable loaded = storageLoadTable(filename);
  if (!loaded.ok) throw corruptFile();
  try {
    SaveRecord record = readRecord(loaded.table);
    const Installed<Season> onTrial(record.season);
    if (const std::optional<std::string> fault = findSeasonFault()) throw ScriptError(*fault);
    return record;
  } catch (const ScriptError& error) {
    rkLog("ERROR: cannot load", filename, error.what());
    throw corruptFile();
  }
}

void noteMissingMods(const std::set<std::string>& savedWith) {
  std::vector<std::string>& missing = engine().showMissingMods;
  missing.clear();
  std::ranges::set_difference(savedWith, engine().modsLoaded, std::back_inserter(missing));
  if (!missing.empty()) rkLog("Missing mods:", join(missing, ", "));
}

}  // namespace

std::string getSlotFileName(int slot) {
  return fmt::format("slot{}{}", slot, saveFileExtension);
}

std::optional<std::string> readSlotHeader(int slot) {
  const StorageHeader header = rnStorageGetHeader(getSlotFileName(slot));
  if (header.error != StorageError::none || header.text == deletedSaveHeader) return std::nullopt;
  return header.text;
}

void saveGame() {
  MODDABLE(saveGame);
  saveGameToFile(getSlotFileName(engine().saveSlot));
}

void saveGameToFile(std::string_view filename) {
  MODDABLE(saveGameToFile, filename);
  const std::string header = getSaveHeader(season());
  const int seed = rkGetRandomInt(1, highestSeed);
  rkSetRandomSeed(seed);
  const SaveRecord record{.season = season(), .rngSeed = seed, .modsLoaded = engine().modsLoaded};
  engine().saveSlotsChanged = true;
  if (storageSaveTable(Lent(record).value(), filename, header)) return;
  rnSetError(ErrorLevel::notice, tr("WARNING: Saving game failed.\nYou can keep playing, but check "
                                    "available disk space or game log for errors"));
}

bool deleteSave(int slot) {
  MODDABLE(deleteSave, slot);
  return storageSaveTable(std::make_shared<PlainTable>(), getSlotFileName(slot), deletedSaveHeader);
}

Outcome loadGame(std::string_view filename) {
  MODDABLE(loadGame, filename);
  const Random generatorBefore = current<Random>();
  try {
    SaveRecord record = readCheckedRecord(filename);
    season() = std::move(record.season);
    noteMissingMods(record.modsLoaded);
    return {};
  } catch (const Refusal& refusal) {
    current<Random>() = generatorBefore;
    return Outcome::failure(refusal.message);
  }
}

void overloadValues(const Value& src, const Value& dest, const std::optional<FieldNames>& skip) {
  MODDABLE(overloadValues, src, dest, skip);
  mergeTables(*src.asTable(), *dest.asTable(), skip.value_or(FieldNames()), 0);
}

void describe(Fields<SaveRecord>& fields) {
  fields.add("season", &SaveRecord::season);
  fields.add("version", &SaveRecord::version);
  fields.add("rngSeed", &SaveRecord::rngSeed);
  fields.add("modsLoaded", &SaveRecord::modsLoaded);
}

}  // namespace marrowick
