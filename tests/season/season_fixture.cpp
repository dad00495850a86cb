/*
 * Gives the season tests ways to steer a campaign and to read it back as text. decideFixture
 * enters a score for each game of the current fixture and then advances the campaign; humanWins
 * and humanLoses are ready-made rules to pass to it. The text helpers reduce decks, pairings and
 * whole seasons to something that one comparison can check.
 */
#include "season/season_fixture.h"

#include <fmt/core.h>

#include "core/scripting/fields.h"
#include "core/text.h"
#include "season/schedule/results.h"

namespace marrowick {
namespace {

// Works recursively, with nested tables in braces. Asking for the keys meant for a file leaves out
// state that is not saved, so two dumps differ only in what a save would hold.
void dump(const Value& value, std::string& text) {
  const auto* table = value.getIf<TablePtr>();
  if (!table) {
    text += value.toString() + "\n";
    return;
  }
  text += "{\n";
  for (const Value& key : (*table)->keys(Audience::file)) {
    text += key.toString() + "=";
    dump((*table)->get(key), text);
  }
  text += "}\n";
}

}  // namespace

void SeasonFixture::block(std::string_view fileName) const {
  const std::filesystem::path path = world.userDirectory.path() / fileName;
  // An existing file has to go first, or no directory could take its name. The directory gets a
  // child because an empty one could simply be removed.
  std::filesystem::remove(path);
  std::filesystem::create_directories(path / "in the way");
}

bool SeasonFixture::wasLogged(std::string_view part) {
  return std::ranges::any_of(log->lines,
                             [&](const std::string& line) { return contains(line, part); });
}

Pile makeDeck(std::string_view cardIDs) {
  Pile deck;
  for (const std::string& id : splitString(cardIDs, " ")) {
    // Cloning keeps a test's changes to a card away from the catalogue. The check for empty ids
    // lets "" stand for an empty deck.
    if (!id.empty()) deck.push_back(cloneCard(cardEntry(id)));
  }
  return deck;
}

std::string pairingsOf(const Fixture& fixture) {
  std::vector<std::string> games;
  for (const MatchupPtr& game : fixture.games)
    games.push_back(fmt::format("{}-{}", game->home.ordinal(), game->away.ordinal()));
  return join(games, " ");
}

CampaignProgress decideFixture(const std::function<bool(const Matchup&)>& homeWins) {
  bool roundDone = true;
  for (const MatchupPtr& game : season().fixtures.at(season().currentFixture).games) {
    // The operator &= does not short-circuit, so the remaining games get their scores even after
    // one call has returned false.
    roundDone &= homeWins(*game) ? updateTeamStats(*game, 90, 80) : updateTeamStats(*game, 80, 90);
  }
  return advanceCampaign(roundDone);
}

// Between two computers the home team wins; between two humans the away team does.
bool humanWins(const Matchup& game) {
  return !season().isHuman(game.away);
}

bool humanLoses(const Matchup& game) {
  return !season().isHuman(game.home);
}

std::string wonAchievements() {
  std::vector<std::string> keys;
  for (const auto& [key, entry] : achievements().all) {
    if (hasAchievement(key)) keys.push_back(key);
  }
  return join(keys, " ");
}

std::string dumpSeason() {
  std::string text;
  dump(Lent(season()).value(), text);
  return text;
}

}  // namespace marrowick
