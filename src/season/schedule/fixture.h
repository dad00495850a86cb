// The records of a schedule. Teams are named by their place in the season's list.

#pragma once

#include <array>
#include <string>
#include <vector>

#include "core/ids.h"
#include "core/scripting/described.h"

namespace marrowick {

struct SeriesEntry {
  Index team;
  int points = 0;  ///< Games won.
};

/// A pairing of the playoffs. The first entry hosts the first game.
using Series = std::array<SeriesEntry, 2>;
using SeriesPtr = std::shared_ptr<Series>;

/// One game.
struct Matchup : Shared<Matchup> {
  Index home;
  Index away;
  int ptsH = 0;
  int ptsA = 0;
  // Always 0: saved files hold them, but the season screen keeps its actors on its own view.
  int actorH = 0;
  int actorA = 0;
  /// In the playoffs: its series, which is the very record that the bracket holds.
  Nullable<Series> elimination;

  bool isPlayed() const { return ptsH > 0 || ptsA > 0; }
};

using MatchupPtr = std::shared_ptr<Matchup>;
using Matchups = std::vector<MatchupPtr>;

/// One day of games.
struct Fixture {
  Matchups games;
  std::string title;
  int actorID = 0;  ///< Always 0, as those of `Matchup` are: the season screen keeps its panels.

  bool isComplete() const;
};

MatchupPtr createMatchup(Index home, Index away);

/// The team with more wins; the second when they are level.
Index getMatchupWinner(const Series& matchPair);

void describe(Fields<SeriesEntry>& fields);
void describe(Fields<Matchup>& fields);
void describe(Fields<Fixture>& fields);

}  // namespace marrowick
