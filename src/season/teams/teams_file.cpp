#include "season/teams/teams_file.h"

#include <span>

#include <fmt/core.h>

#include "core/installed.h"
#include "core/lists.h"
#include "core/log.h"
#include "core/scripting/moddable.h"
#include "core/text.h"
#include "core/translate.h"
#include "engine/engine.h"
#include "engine/storage/text_files.h"
#include "rules/cards/cards.h"
#include "season/setup/regions.h"
#include "season/teams/decks.h"

namespace marrowick {
namespace {

constexpr std::string_view gameFile = "wrenfold/teams.txt";
constexpr std::string_view userFile = "custom-teams.txt";
constexpr std::string_view userFileBaseName = "custom-teams";

constexpr std::array<std::string_view, 9> regionCodes{"NA", "NT", "EU", "AS", "LA",
                                                      "AF", "OC", "CN", "33"};
/// In the order in which they are written. The teams of the last two regions are read but never
/// written, so a file that the editor wrote has none.
constexpr auto writtenRegions = std::span(regionCodes).first<7>();

// Where a line holds what.
constexpr std::size_t regionField = 0;
constexpr std::size_t rankField = 1;
constexpr std::size_t nameField = 2;
constexpr std::size_t firstPlayerField = 3;
constexpr std::size_t firstCardField = firstPlayerField + playersInTeam;

std::string_view fieldOf(const std::vector<std::string>& fields, std::size_t index) {
  return index < fields.size() ? fields[index] : std::string_view();
}

std::string without(std::string_view text, std::string_view characters) {
  std::string rest(text);
  std::erase_if(rest, [&](char character) { return holds(characters, character); });
  return rest;
}

std::string withoutSpace(std::string_view text) {
  return without(text, " \t\r\n\f\v");
}

/// The lines that say so come last, so a file that was not written to its end is not active.
bool isActive(const CsvRows& rows) {
  bool isSwitchedOn = false;
  bool versionMatches = false;
  for (const std::vector<std::string>& row : rows) {
    const std::string setting = toLower(withoutSpace(fieldOf(row, 0)));
    if (setting.starts_with("--")) continue;
    if (contains(setting, "active=yes")) {
      rkLog("Found user defined teams: ", row.front());
      isSwitchedOn = true;
    }
    if (contains(setting, "version=1.")) {
      rkLog("Version matches.");
      versionMatches = true;
    }
  }
  return isSwitchedOn && versionMatches;
}

CsvFile readActiveFile() {
  rkLog("Looking for custom user-defined teams...");
  CsvFile custom = rkLoadCSV(Directory::user, userFile, ",");
  if (custom.count < 0) {
    rkLog("INFO: Creating user file:", userFile);
    rnDuplicateFile(gameFile, userFile);
  }
  if (isActive(custom.rows)) return custom;
  rkLog("Loading teams.txt");
  return rkLoadCSV(Directory::data, gameFile, ",");
}

void checkCards(const Team& team) {
  std::vector<std::string> unknown;
  for (const std::string& id : team.cards) {
    const Card* entry = findCardEntry(id);
    if (!entry) {
      unknown.push_back(id);
    } else if (entry->param(Param::SHOTCLOCK) > 0) {
      rkLog("WARNING: team defined with SHOTCLOCK card: ", team.name, ",card:", id);
    }
  }
  if (!unknown.empty()) {
    reportError(fmt::format("Unknown cards: ({}) {}", join(unknown, ", "), team.name));
  }
}

int getRank(Index placeInRegion, TeamCount count) {
  if (placeInRegion.ordinal() <= count.shortSeason) return seasonRank;
  return placeInRegion.ordinal() <= count.fullSeason ? fullSeasonRank : lowestRank;
}

std::string formatTeam(const Team& team, int rank) {
  std::vector<std::string> fields{team.region, std::to_string(rank), team.name};
  fields.insert(fields.end(), team.players.begin(), team.players.end());
  fields.insert(fields.end(), team.cards.begin(), team.cards.end());
  return join(fields, ",") + "\n";
}

}  // namespace

Teams& allTeams() {
  return current<Teams>();
}

EXPOSE(Teams, allTeams());

void loadTeams() {
  MODDABLE(loadTeams);
  const CsvFile file = readActiveFile();
  if (file.count < 0) return rkLog("Error loading teams");
  rkLog("Read ", file.count, "lines");
  for (const std::vector<std::string>& row : file.rows) {
    if (holds(regionCodes, fieldOf(row, regionField))) allTeams().push_back(array2team(row));
  }
}

bool saveTeams() {
  MODDABLE(saveTeams);
  rkLog("Saving", userFile);
  std::string text = "-- Check teams.txt from the game directory for details.\n";
  for (const std::string_view region : writtenRegions) {
    const TeamCount count = getTeamCount(region);
    Index place;
    for (const TeamPtr& team : allTeams()) {
      if (team->region != region) continue;
      text += formatTeam(*team, getRank(place, count));
      ++place;
    }
  }
  text += "Version=1.\nActive=Yes\n";

  if (rkSaveFile(userFileBaseName, text) == StorageError::none) return true;
  rnSetError(
      ErrorLevel::notice,
      tr("WARNING: Saving teams failed.\nCheck available disk space or game log for errors"));
  return false;
}

void restoreDefaultTeams() {
  rnDuplicateFile(gameFile, userFile);
  allTeams().clear();
  loadTeams();
}

TeamPtr array2team(const std::vector<std::string>& fields) {
  MODDABLE(array2team, fields);
  const auto team = std::make_shared<Team>();
  team->region = fieldOf(fields, regionField);
  team->rank = parseInt(withoutSpace(fieldOf(fields, rankField))).value_or(lowestRank);
  team->name = getTranslatedTeamName(fieldOf(fields, nameField));
  team->players = {tr("Center"), tr("Power Forward"), tr("Small Forward"), tr("Shooting Guard"),
                   tr("Point Guard")};
  for (Index player; player < playersInTeam; ++player) {
    const std::string_view name = fieldOf(fields, firstPlayerField + player);
    if (!name.empty() && name != "-") team->players[player] = name;
  }
  if (fields.size() > firstCardField) {
    team->cards.assign(fields.begin() + firstCardField, fields.end());
  }
  checkCards(*team);
  addMissingCards(*team);
  return team;
}

std::string getTranslatedTeamName(std::string_view name) {
  MODDABLE(getTranslatedTeamName, name);
  const std::string& language = engine().lang;
  if (language != "en") name = name.substr(0, name.find("(" + language + ")"));
  const std::size_t previousEnd = name.rfind(')');
  return std::string(previousEnd == name.npos ? name : name.substr(previousEnd + 1));
}

std::string cleanPlayerName(std::string_view typed) {
  std::string name = without(typed, "\r\n");
  std::ranges::replace(name, ',', '.');
  return name;
}

std::string cleanTeamName(std::string_view typed) {
  std::string name = cleanPlayerName(typed);
  std::ranges::replace(name, '(', '[');
  std::ranges::replace(name, ')', ']');
  return name;
}

std::vector<TeamPtr> getEligibleTeams(std::string_view region) {
  MODDABLE(getEligibleTeams, region);
  std::vector<TeamPtr> copies;
  for (Index index; index < allTeams().size(); ++index) {
    const Team& team = *allTeams()[index];
    if (region != allRegionsID && team.region != region) continue;
    copies.push_back(std::make_shared<Team>(team));
    copies.back()->originalFileIndex = index;
  }
  return copies;
}

TeamCount getTeamCount(std::string_view region) {
  MODDABLE(getTeamCount, region);
  if (region == "NA") return {10, 18};
  if (region == "NT" || region == "AS") return {10, 20};
  if (region == "EU") return {10, 16};
  if (region == "AF") return {12, 12};
  return {10, 10};
}

void printTeam(const Team& team) {
  MODDABLE(printTeam, team);
  std::string line = team.name + ":";
  for (const std::string& id : team.cards) line += id + ",";
  rkLog(line);
}

void describe(Fields<TeamCount>& fields) {
  fields.add("short", &TeamCount::shortSeason);
  fields.add("full", &TeamCount::fullSeason);
}

}  // namespace marrowick
