// The league: a round robin, played once or twice.

#pragma once

#include <optional>

#include "season/schedule/fixture.h"

namespace marrowick {

/// Appends all of the league's fixtures.
void createFixuresSeason();

// Each appends fixtures without titles. `n` is even.
void createNfixtures(int n, bool playTwice);
void create4fixtures(bool playTwice);
void create3fixtures(bool playTwice);
void create2fixtures(bool playTwice);

/// 0 for a competition without a league.
int getNumberOfSeasonFixtures();

/// Whether the current fixture is one of the league's.
bool isRegularSeason();

bool hasMatchWithHumanAtHome(const Fixture& fixture);

/// The later of a game's human teams in the season's list, and the later of its computer teams.
struct PairTeams {
  std::optional<Index> human;
  std::optional<Index> computer;
};

PairTeams getPairHumanTeam(const Matchup& game);

/// Puts the games of human teams first.
void sortPlayerTeamOnTop(Matchups& games);

void describe(Fields<PairTeams>& fields);

}  // namespace marrowick
