#include "season/teams/team_rows.h"

#include <fmt/core.h>

#include "core/lists.h"
#include "core/log.h"
#include "core/text.h"
#include "rules/cards/cards.h"
#include "season/teams/teams_file.h"

namespace marrowick {
namespace {

/// How many faults the error line lists; the log has them all.
constexpr std::size_t faultsShown = 4;

/// Region, rank and name.
constexpr std::size_t leastFields = nameField + 1;

/// The first field of a line, as the activation lines are looked for.
std::string settingOf(const std::vector<std::string>& row) {
  return toLower(withoutSpace(fieldOf(row, regionField)));
}

/// Blank lines, comments and the activation lines. So is free text that has no rank after its
/// first comma: only what looks like a team is worth a word when it cannot be one.
bool isNoTeamAtAll(const std::vector<std::string>& row) {
  const std::string setting = settingOf(row);
  return setting.empty() || setting.starts_with("--") || contains(setting, "active=") ||
         contains(setting, "version=") ||
         (!holds(regionCodes, fieldOf(row, regionField)) &&
          !parseInt(withoutSpace(fieldOf(row, rankField))));
}

/// Why the line cannot be a team before one is made of it.
std::optional<std::string> findRowFault(const std::vector<std::string>& row) {
  const std::string_view region = fieldOf(row, regionField);
  if (!holds(regionCodes, region)) return fmt::format("\"{}\" is not a region code", region);
  // An empty name is one: the team editor takes it as typed.
  if (row.size() < leastFields) return "too few fields: a team needs a region, a rank and a name";
  return std::nullopt;
}

std::string describeFault(const LineFault& fault) {
  return fault.fault + (fault.skipped ? ", skipped" : "");
}

/// "line 4" or "lines 2, 5, 9", for each fault in the order of its first line.
std::vector<std::string> describeByFault(const std::vector<LineFault>& faults) {
  std::vector<std::pair<std::string, std::vector<std::string>>> lines;
  for (const LineFault& fault : faults) {
    const std::string text = describeFault(fault);
    auto same = std::ranges::find(lines, text, [](const auto& entry) { return entry.first; });
    if (same == lines.end()) same = lines.insert(lines.end(), {text, {}});
    same->second.push_back(std::to_string(fault.line));
  }
  std::vector<std::string> described;
  for (const auto& [text, numbers] : lines) {
    described.push_back(
        fmt::format("line{} {}: {}", numbers.size() > 1 ? "s" : "", join(numbers, ", "), text));
  }
  return described;
}

}  // namespace

std::string_view fieldOf(const std::vector<std::string>& fields, std::size_t index) {
  return index < fields.size() ? fields[index] : std::string_view();
}

bool isActive(const CsvRows& rows) {
  bool isSwitchedOn = false;
  bool versionMatches = false;
  for (const std::vector<std::string>& row : rows) {
    const std::string setting = settingOf(row);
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

std::vector<std::string> unknownCards(const Team& team) {
  std::vector<std::string> unknown;
  for (const std::string& id : team.cards) {
    if (!findCardEntry(id)) unknown.push_back(id);
  }
  return unknown;
}

TeamRows readTeamRows(const CsvRows& rows) {
  TeamRows read;
  for (int line = 1; line <= length(rows); ++line) {
    const std::vector<std::string>& row = rows[line - 1];
    if (isNoTeamAtAll(row)) continue;
    if (std::optional<std::string> fault = findRowFault(row)) {
      read.faults.push_back({line, std::move(*fault)});
      continue;
    }
    TeamPtr team = array2team(row);
    if (const std::vector<std::string> unknown = unknownCards(*team); !unknown.empty()) {
      read.faults.push_back({line, "no such cards: " + join(unknown, ", "), false});
    }
    read.teams.push_back(std::move(team));
  }
  return read;
}

void reportLineFaults(std::string_view fileName, const std::vector<LineFault>& faults) {
  if (faults.empty()) return;
  for (const LineFault& fault : faults) {
    rkLog(fmt::format("WARNING: {} line {}: {}", fileName, fault.line, describeFault(fault)));
  }
  std::vector<std::string> shown = describeByFault(faults);
  if (shown.size() > faultsShown) {
    const std::size_t hidden = shown.size() - faultsShown;
    shown.resize(faultsShown);
    shown.push_back(fmt::format("and {} more, which the log lists", hidden));
  }
  reportError(fmt::format("{} {}", fileName, join(shown, "; ")));
}

}  // namespace marrowick
