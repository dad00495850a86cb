/*
 * Turns a row of text into a played match and the match back into text. For each row check
 * arranges both sides, run splits the steps and hands them to runStep one by one, and expect looks
 * up the named facts in the map built by getFacts. Cards are printed by their difference from the
 * catalogue entry, so a row mentions only what has changed. The same printing serves piles and
 * deck, with the caller choosing which cost is compared.
 */
#include "catalogue/catalogue_fixture.h"

#include <fmt/core.h>

#include "catalogue/catalogue.h"
#include "core/text.h"

namespace marrowick {
namespace {

/// Empty for a card that is like its entry.
std::string differences(const Card& card, int cost) {
  const Card& entry = cardEntry(card.cardID);
  std::vector<std::string> found;
  if (cost != entry.cost) found.push_back(fmt::format("cost {}", cost));
  for (const auto& [key, param] : card.params) {
    if (param.value != entry.param(key)) found.push_back(fmt::format("{} {}", key, param.value));
  }
  return found.empty() ? "" : "(" + join(found, ", ") + ")";
}

// Keeps the order of the pile, so a row also asserts which card lies in front.
std::string show(const Pile& pile) {
  std::vector<std::string> shown;
  for (const CardPtr& card : pile) {
    shown.push_back(card->cardID + differences(*card, card->costToPlay));
  }
  return shown.empty() ? "-" : join(shown, " ");
}

std::string showUpgrades(const Pile& deck) {
  std::vector<std::string> shown;
  for (const CardPtr& card : deck) {
    const std::string changes = differences(*card, card->cost);
    if (!changes.empty()) shown.push_back(card->cardID + changes);
  }
  return shown.empty() ? "-" : join(shown, " ");
}

std::string showTypes(const Pile& pile) {
  std::vector<std::string> types;
  for (const CardPtr& card : pile) types.emplace_back(getCardTypeKey(card->cardType));
  return join(types, " ");
}

std::map<std::string, std::string> getFacts(const Game& game, const Participant& side) {
  // Takes a pointer to a member, so one lambda can add up any statistic over the team's players.
  const auto total = [&](int PlayerStats::*statistic) {
    int sum = 0;
    for (const PlayerStats& stats : side.originalTeam->stats) sum += stats.*statistic;
    return std::to_string(sum);
  };
  // Every fact is worked out anew at each call, so the map is a snapshot and must be fetched again
  // after a step. Noise and both clocks belong to the match and read the same for either side.
  return {
      {"hand", show(side.hand)},
      {"hand types", showTypes(side.hand)},
      {"hand size", std::to_string(side.hand.size())},
      {"stack", show(side.stack)},
      {"draw", show(side.drawPile)},
      {"draw size", std::to_string(side.drawPile.size())},
      {"discard", show(side.discardPile)},
      {"removed", show(side.removePile)},
      {"destroyed", show(side.destroyPile)},
      {"deck", side.deck->empty() ? "-" : ids(*side.deck)},
      {"upgrades", showUpgrades(*side.deck)},
      {"score", std::to_string(side.score)},
      {"stamina", std::to_string(side.energyCurrent)},
      {"fouls", std::to_string(side.fouls)},
      {"assists", total(&PlayerStats::assists)},
      {"blocks", total(&PlayerStats::blocks)},
      {"steals", total(&PlayerStats::steals)},
      {"rebounds", total(&PlayerStats::rebounds)},
      {"noise", std::to_string(game.noise)},
      {"clock", std::to_string(game.gameClock.secondsPassed)},
      {"shot clock", std::to_string(game.shotClockRemaining)},
  };
}

}  // namespace

CatalogueFixture::CatalogueFixture() {
  // The catalogue is built before it is prepared. The settings below are made once per test, ahead
  // of the first arrange.
  buildCatalogue();
  EXPECT_TRUE(prepareCatalogue());
  setup.shotClock = 20;
  opponent = TeamControl::human;
}

void CatalogueFixture::check(std::initializer_list<Case> cases) {
  for (const Case& one : cases) {
    // Names the row in any failure, since all rows of a table share one line of the test.
    SCOPED_TRACE("steps: " + one.steps);
    arrange(one.mine, one.theirs);
    run(one.steps);
    expect(one.expected);
  }
}

void CatalogueFixture::run(const std::string& steps) {
  for (const std::string& step : splitString(steps, " ")) runStep(step);
}

void CatalogueFixture::runStep(const std::string& step) {
  // Keywords are tried before card ids, so a misspelled keyword is played as if it were a card. A
  // keyword without its value makes at(1) throw.
  const std::vector<std::string> parts = splitString(step, ":");
  if (step == "end") {
    endTurn();
  } else if (parts[0] == "auto") {
    playFor(game().sideToPlay(), parts.at(1));
  } else if (parts[0] == "pick") {
    // Spaces already separate steps, so ids are joined by commas in a row and get their spaces
    // back here.
    EXPECT_TRUE(pick(stringReplaceAll(parts.at(1), ",", " ")));
  } else if (parts[0] == "clock") {
    game().gameClock.secondsPassed = std::stoi(parts.at(1));
  } else {
    play(step);
  }
}

// "their stack: block" has the subject "their stack"; the prefix selects the enemy and "stack" is
// looked up. An unknown subject makes at throw instead of passing unnoticed.
void CatalogueFixture::expect(const std::string& facts) {
  constexpr std::string_view their = "their ";
  for (const std::string& fact : splitString(facts, "; ")) {
    const std::string subject = splitString(fact, ": ").front();
    const std::string actual = subject.starts_with(their)
                                   ? getFacts(game(), enemy()).at(subject.substr(their.size()))
                                   : getFacts(game(), player()).at(subject);
    // Compares the whole phrase, so a failure shows the subject along with both values.
    EXPECT_EQ(subject + ": " + actual, fact);
  }
}

}  // namespace marrowick
