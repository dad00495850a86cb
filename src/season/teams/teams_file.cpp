/*
 * Loads the teams from the user's file or the game's, keeps them in one shared list, and writes
 * that list back as the user's file. In loading, readTeamRows picks the lines that can be teams
 * and array2team builds each one, deck included. loadTeams appends to the list, so whoever reloads
 * must clear it first. Saving works out the ranks anew from the order of the list, so a team's
 * position within its region decides its league.
 */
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
#include "season/teams/team_rows.h"

namespace marrowick {
namespace {

constexpr std::string_view gameFile = "wrenfold/teams.txt";
constexpr std::string_view userFile = customTeamsFileName;
constexpr std::string_view userFileBaseName = "custom-teams";

/// In the order in which they are written. The teams of the last two regions are read but never
/// written, so a file that the editor wrote has none, and their leagues need none.
constexpr auto writtenRegions = std::span(regionCodes).first<7>();

// A file with no rows counts as blank, as does one that holds only commas and spaces, because the
// fields are joined without their separators.
bool isBlank(const CsvRows& rows) {
  return std::ranges::all_of(rows,
                             [](const auto& row) { return withoutSpace(join(row, "")).empty(); });
}

/// The teams of a file that was read, each fault of its lines reported.
std::vector<TeamPtr> teamsOf(const CsvFile& file, std::string_view fileName) {
  rkLog("Read ", file.count, "lines");
  TeamRows read = readTeamRows(file.rows);
  reportLineFaults(fileName, read.faults);
  // A member is not moved out of a local struct by itself; without the move the list would be
  // copied.
  return std::move(read.teams);
}

std::vector<TeamPtr> readGameTeams() {
  rkLog("Loading teams.txt");
  const CsvFile file = rkLoadCSV(Directory::data, gameFile, ",");
  if (file.count < 0) {
    rkLog("Error loading teams");
    reportError(fmt::format("{} cannot be read, so there are no teams to play with", gameFile));
    return {};
  }
  std::vector<TeamPtr> teams = teamsOf(file, gameFile);
  if (teams.empty()) reportError(fmt::format("{} has no team that can be played", gameFile));
  return teams;
}

/// The user's file if it is switched on. It is made when it is missing, for the player to edit.
std::optional<CsvFile> readUserFile() {
  rkLog("Looking for custom user-defined teams...");
  CsvFile custom = rkLoadCSV(Directory::user, userFile, ",");
  if (custom.count < 0) {
    rkLog("INFO: Creating user file:", userFile);
    // The copy is for the next load. `custom` still holds what the failed read gave, so this call
    // does not see the new file.
    rnDuplicateFile(gameFile, userFile);
  } else if (isBlank(custom.rows)) {
    // The game never writes it so: the teams that the player made are lost.
    reportError(fmt::format("{} is empty, so the game's own teams are played", userFile));
  }
  return isActive(custom.rows) ? std::optional(std::move(custom)) : std::nullopt;
}

/// A region that the user's file lacks would have no team to choose from.
void addMissingRegions(std::vector<TeamPtr>& teams) {
  std::vector<std::string> missing;
  for (const std::string_view region : writtenRegions) {
    const auto isOfRegion = [&](const TeamPtr& team) { return team->region == region; };
    if (std::ranges::none_of(teams, isOfRegion)) missing.emplace_back(region);
  }
  if (missing.empty()) return;
  reportError(fmt::format("{} has no team of {}, so the game's own are played there", userFile,
                          join(missing, ", ")));
  // Reads the game's file a second source for the gaps only, and reports its faults too. If the
  // user's file has just NA and EU, the teams of NT, AS, LA, AF and OC are appended after the
  // user's own.
  for (TeamPtr& team : readGameTeams()) {
    if (holds(missing, team->region)) teams.push_back(std::move(team));
  }
}

// Only reports: the ids stay in the deck's list as they were. An unknown id has no entry to ask
// for its parameters, so the loop passes over it and the second check names it.
void checkCards(const Team& team) {
  for (const std::string& id : team.cards) {
    const Card* entry = findCardEntry(id);
    if (entry && entry->param(Param::SHOTCLOCK) > 0) {
      rkLog("WARNING: team defined with SHOTCLOCK card: ", team.name, ",card:", id);
    }
  }
  if (const std::vector<std::string> unknown = unknownCards(team); !unknown.empty()) {
    reportError(fmt::format("Unknown cards: ({}) {}", join(unknown, ", "), team.name));
  }
}

// Places count from 1. With counts of 10 and 18, places 1 to 10 get seasonRank, 11 to 18
// fullSeasonRank and the rest lowestRank. Where both counts are equal, no team gets
// fullSeasonRank.
int getRank(Index placeInRegion, TeamCount count) {
  if (placeInRegion.ordinal() <= count.shortSeason) return seasonRank;
  return placeInRegion.ordinal() <= count.fullSeason ? fullSeasonRank : lowestRank;
}

// The order must match the field positions that array2team reads. Nothing is quoted, so a comma
// inside a name would push every later field one place along; cleanPlayerName takes commas out.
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
  std::vector<TeamPtr> teams;
  if (const std::optional<CsvFile> custom = readUserFile()) {
    teams = teamsOf(*custom, userFile);
    if (teams.empty()) {
      reportError(
          fmt::format("{} has no team that can be played, so the game's own are played", userFile));
    } else {
      addMissingRegions(teams);
    }
  }
  // Reached with an empty list both when the user's file is not active and when none of its lines
  // gave a team.
  if (teams.empty()) teams = readGameTeams();
  std::ranges::move(teams, std::back_inserter(allTeams()));
}

StorageError saveTeams() {
  MODDABLE(saveTeams);
  rkLog("Saving", userFile);
  std::string text = "-- Check teams.txt from the game directory for details.\n";
  for (const std::string_view region : writtenRegions) {
    const TeamCount count = getTeamCount(region);
    Index place;
    // Each region takes its own pass over the list, with `place` starting afresh. The file is thus
    // grouped by region, while teams of one region keep their order.
    for (const TeamPtr& team : allTeams()) {
      if (team->region != region) continue;
      text += formatTeam(*team, getRank(place, count));
      ++place;
    }
  }
  // isActive drops spaces and ignores case, so it finds both settings in these lines. It needs the
  // two of them, and without either the next load would pass over the whole file.
  text += "Version=1.\nActive=Yes\n";

  // The name goes without its extension here, unlike the one that is given to rkLoadCSV.
  const StorageError result = rkSaveFile(userFileBaseName, text);
  if (result != StorageError::none) {
    rnSetError(
        ErrorLevel::notice,
        tr("WARNING: Saving teams failed.\nCheck available disk space or game log for errors"));
  }
  return result;
}

void restoreDefaultTeams() {
  rnDuplicateFile(gameFile, userFile);
  // Without this the teams read next would be added behind the old ones.
  allTeams().clear();
  loadTeams();
}

TeamPtr array2team(const std::vector<std::string>& fields) {
  MODDABLE(array2team, fields);
  const auto team = std::make_shared<Team>();
  team->region = fieldOf(fields, regionField);
  // A rank that is missing or is no number becomes the lowest, which keeps the team.
  team->rank = parseInt(withoutSpace(fieldOf(fields, rankField))).value_or(lowestRank);
  team->name = getTranslatedTeamName(fieldOf(fields, nameField));
  // These names of positions stay for each player whose field is missing, empty or "-".
  team->players = {tr("Center"), tr("Power Forward"), tr("Small Forward"), tr("Shooting Guard"),
                   tr("Point Guard")};
  for (Index player; player < playersInTeam; ++player) {
    const std::string_view name = fieldOf(fields, firstPlayerField + player);
    if (!name.empty() && name != "-") team->players[player] = name;
  }
  if (fields.size() > firstCardField) {
    team->cards.assign(fields.begin() + firstCardField, fields.end());
  }
  // Comes before the deck is filled up, so that the reports concern just the ids written in the
  // file.
  checkCards(*team);
  addMissingCards(*team);
  return team;
}

// For "Wien(de)Vienne(fr)Vienna" in French, the cut before "(fr)" leaves "Wien(de)Vienne", and
// what follows the last bracket is "Vienne". In English, or in a language that the name lacks,
// nothing is cut and "Vienna" is left.
std::string getTranslatedTeamName(std::string_view name) {
  MODDABLE(getTranslatedTeamName, name);
  const std::string& language = engine().lang;
  if (language != "en") name = name.substr(0, name.find("(" + language + ")"));
  const std::size_t previousEnd = name.rfind(')');
  return std::string(previousEnd == name.npos ? name : name.substr(previousEnd + 1));
}

// A comma would start a new field and a line break a new line, so neither may reach the file.
std::string cleanPlayerName(std::string_view typed) {
  std::string name = without(typed, "\r\n");
  std::ranges::replace(name, ',', '.');
  return name;
}

// Round brackets mark the languages: "Vienna (B)" would be read back as an empty name, and so is
// kept as "Vienna [B]".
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
    // This is the index in allTeams(), not among the copies, so it holds only while that list
    // keeps its order.
    copies.back()->originalFileIndex = index;
  }
  return copies;
}

// The second number includes the first: 10 and 18 mean eight more teams for the Full Season, not
// eighteen.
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
