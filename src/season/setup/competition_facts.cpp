/*
 * Turns a competition's numbers into the lines of its card. createSeasonSettings lists the rows,
 * each with a fact and the texts for its values; getCardRowValue reads that fact from the
 * competition and uses it as the index into the texts. The placeholder for a value that does not
 * apply sits in the same lists and comes out as an absent value, so each list must keep the order
 * of the numbers it words.
 */
#include "season/setup/competition_facts.h"

#include <fmt/core.h>

#include "core/lists.h"
#include "core/scripting/moddable.h"
#include "core/translate.h"

namespace marrowick {
namespace {

/// The value of a row that does not apply.
constexpr std::string_view noValue = "-";

// The text for a number sits at that number's index, so a list up to 12 holds 13 texts.
std::vector<std::string> countUpTo(int last, std::string_view zero, std::string_view unit = {}) {
  std::vector<std::string> texts{std::string(zero)};
  for (int number = 1; number <= last; ++number) texts.push_back(fmt::format("{}{}", number, unit));
  return texts;
}

int getFact(const CompetitionCardRow& row, const Competition& competition) {
  switch (row.key.value()) {
    case CompetitionFact::teams: return competition.teams;
    case CompetitionFact::len: return competition.len;
    case CompetitionFact::pts: return competition.pts;
    case CompetitionFact::season: return static_cast<int>(competition.season);
    case CompetitionFact::rounds: break;
  }
  // The rounds are the one fact made of several numbers, so their row must say which.
  if (!row.el) throw ScriptError(fmt::format("the row {} names no round", row.title));
  return competition.rounds[*row.el];
}

}  // namespace

std::vector<CompetitionCardRow> createSeasonSettings() {
  MODDABLE(createSeasonSettings);
  using enum CompetitionFact;
  std::vector<CompetitionCardRow> rows{
      {.title = tr("Teams"), .key = teams, .values = countUpTo(99, tr("Custom"))},
      {.title = tr("Quarter length"),
       .key = len,
       .values = countUpTo(12, noValue, " " + tr("minutes"))},
      {.title = tr("Point limit"), .key = pts, .values = countUpTo(21, noValue)},
      {.title = tr("Season"), .key = season, .values = getLeagueStageNames()},
      {.title = tr("Elimination"), .isInline = false},
  };
  for (Index round; round <= finalRound; ++round) {
    rows.push_back(
        {.title = getRoundName(round), .key = rounds, .values = getBestOfNames(), .el = round});
  }
  return rows;
}

std::optional<std::string> getCardRowValue(const CompetitionCardRow& row,
                                           const Competition& competition) {
  if (!row.key) return std::nullopt;
  const int fact = getFact(row, competition);
  // A range is written out when the two ends differ: 26 teams with a teamsMax of 30 give "26-30".
  if (row.key == CompetitionFact::teams && competition.teamsMax.value_or(fact) != fact) {
    return fmt::format("{}-{}", fact, *competition.teamsMax);
  }
  // A number beyond the prepared texts, such as a point limit of 25 where they end at 21, is shown
  // as plain digits.
  if (fact < 0 || fact >= length(row.values)) return std::to_string(fact);
  if (row.values[fact] == noValue) return std::nullopt;
  return row.values[fact];
}

std::string getEliminationHeader(const Competition& competition) {
  if (!competition.hasLeague()) return tr("Elimination");
  return nf(competition.playoffSpots(), "TOP TEAM", "TOP # TEAMS", "Best N teams");
}

std::vector<std::string> getBestOfNames() {
  MODDABLE(getBestOfNames);
  // The index is the wins needed, and a best of N takes (N + 1) / 2 of them: 3 for a best of 5.
  return {std::string(noValue), tr("One game"), tr("Best of 3"), tr("Best of 5"), tr("Best of 7")};
}

std::vector<std::string> getLeagueStageNames() {
  return {std::string(noValue), tr("Play each team once"), tr("Play each team twice")};
}

void describe(Enumerators<CompetitionFact>& facts) {
  facts.add("teams", CompetitionFact::teams);
  facts.add("len", CompetitionFact::len);
  facts.add("pts", CompetitionFact::pts);
  facts.add("season", CompetitionFact::season);
  facts.add("rounds", CompetitionFact::rounds);
  facts.asText();
}

void describe(Fields<CompetitionCardRow>& fields) {
  fields.add("title", &CompetitionCardRow::title);
  fields.add("key", &CompetitionCardRow::key);
  fields.add("inline", &CompetitionCardRow::isInline);
  fields.add("values", &CompetitionCardRow::values);
  fields.add("el", &CompetitionCardRow::el, Range{0, finalRound.ordinal()});
}

}  // namespace marrowick
